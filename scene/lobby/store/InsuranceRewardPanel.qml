// The payout of an insured match.
import QtQuick
import "../../controls"
import "../../controls/rewards"

RewardPopup {
    objectName: "insuranceRewardPanelParent"
    cardName: "Panel_InsuranceRewardsPanel"
    title: "You're Covered!"

    RewardStage {
        pictureName: "Image_Coins"

        Picture { x: parent.width / 2 - 118; y: 104; size: 84; picture: "shield" }
    }
    RewardAmount { textName: "Text_Coins" }
    Paragraph { text: "Your match insurance pays out.\nBetter luck next time!" }
    MainButton { objectName: "Button_Claim"; text: "Collect" }
}
