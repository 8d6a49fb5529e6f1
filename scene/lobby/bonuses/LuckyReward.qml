// What a roll has won. The game grows the card out of the winning tile.
import QtQuick
import "../../controls"
import "../../controls/panels"
import "../../controls/rewards"
import "../../theme"

Panel {
    scrim: Qt.alpha(Theme.scrim, 0.7 * Math.min(1, card.scale))

    Card {
        id: card
        objectName: "Panel_LuckyDiceBonusRewardPanel"
        width: 330
        height: 380

        Ribbon { x: 55; y: -29; width: 220; text: "You Won!" }
        RewardStage {
            objectName: "Image_LuckyDiceBonus"
            y: 44
            height: 170
            pictureName: "Image_Dice"

            RewardAmount { y: 178; pictureName: "Image_CoinOrDiamond"; textName: "Text_Amount" }
        }
        MainButton { objectName: "Button_Collect"; y: 300; text: "Collect" }
    }
}
