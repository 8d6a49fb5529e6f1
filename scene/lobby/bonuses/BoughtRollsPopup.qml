import QtQuick
import "../../controls"
import "../../controls/panels"
import "../../controls/rewards"
import "../../theme"

Dialogue {
    objectName: "luckyDiceInAppRewardsPanelParent"
    cardName: "Panel_LuckyDiceInAppRewardsPanel"
    title: "More Dices!"

    RewardStage { picture: "logo_dice" }
    Paragraph { objectName: "Text_Message"; size: Theme.body + 2; maximumLineCount: 6 }
    MainButton { objectName: "Button_Ok"; text: "Ok" }
}
