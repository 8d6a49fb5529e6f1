import QtQuick
import "../../controls"
import "../../theme"

Popup {
    objectName: "luckyDiceInAppRewardsPanelParent"
    cardName: "Panel_LuckyDiceInAppRewardsPanel"
    cardWidth: 390
    title: "More Dices!"
    closable: false

    RewardStage { picture: "logo_dice" }
    Paragraph { objectName: "Text_Message"; size: Theme.body + 2; maximumLineCount: 6 }
    Button { objectName: "Button_Ok"; anchors.horizontalCenter: parent.horizontalCenter; text: "Ok" }
}
