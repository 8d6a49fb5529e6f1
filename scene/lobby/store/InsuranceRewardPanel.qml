// The payout of an insured match.
import QtQuick
import "../../controls"
import "../../theme"

RewardPopup {
    objectName: "insuranceRewardPanelParent"
    cardName: "Panel_InsuranceRewardsPanel"
    title: "You're Covered!"

    RewardStage {
        pictureName: "Image_Coins"

        Picture { x: parent.width / 2 - 118; y: 104; size: 84; picture: "shield" }
    }
    RewardAmount { width: 290; textName: "Text_Coins" }
    Paragraph { text: "Your match insurance pays out.\nBetter luck next time!" }
    Button {
        objectName: "Button_Claim"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 290
        text: "Collect"
    }
}
