// The prize for last week's rank.
import QtQuick
import "../../controls"
import "../../controls/rewards"
import "../../theme"

RewardPopup {
    objectName: "leagueWinnerBonusPanelParent"
    cardName: "Panel_LeagueWinnerBonus"
    title: "League Prize"

    RewardStage {
        objectName: "Panel_MegicChestParent"
        picture: "chest_open"
        pictureName: "Image_CoinBox"
        raysName: "Image_MegicChestBackRotationChip"
        turns: false

        Picture {
            objectName: "Image_DiamondBox"
            anchors.centerIn: parent
            visible: false
            size: 168
            picture: "diamonds_large"
        }
    }
    Row {
        x: (parent.width - width) / 2
        spacing: 8

        Picture { objectName: "Image_LeagueStar"; size: 44 }
        Label { objectName: "Text_LeagueName"; height: 44; size: Theme.large; color: Theme.gold }
    }
    Paragraph { objectName: "Text_CongratulationMessage"; maximumLineCount: 4 }
    RewardAmount {
        plateName: "Image_CoinOrDiamondAmountBack"
        pictureName: "Image_CoinOrDiamond"
        textName: "Text_CoinOrDiamondAmount"
    }
    MainButton { objectName: "Button_ClaimBonus"; text: "Claim" }
}
