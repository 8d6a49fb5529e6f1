import QtQuick
import "../../controls"
import "../../controls/rewards"
import "../../theme"

RewardPopup {
    objectName: "referralBonusPanelParent"
    cardName: "Panel_ReferralBonus"
    title: "Referral Bonus"

    RewardStage {
        objectName: "Panel_MegicChestParent"
        picture: "chest_open"
        raysName: "Image_MegicChestBackRotationChip"
        turns: false
    }
    Paragraph { size: Theme.body + 2; text: sum.visible ? "Your friends have joined!" : "Your code was accepted!" }
    Label {
        id: sum
        objectName: "Text_ReceiverCoinMessage"
        width: parent.width
        size: Theme.large
        color: Theme.mutedText
    }
    RewardAmount { plateName: "Image_CoinAmountBack"; textName: "Text_ClaimCoinAmount" }
    MainButton { objectName: "Button_ClaimBonus"; text: "Claim" }
}
