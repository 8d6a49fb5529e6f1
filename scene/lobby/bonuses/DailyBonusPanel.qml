// The chest of the daily bonus: asleep while the countdown runs, rattling when it can be claimed, then open.
import QtQuick
import "../../controls"
import "../../controls/rewards"
import "../../theme"

RewardPopup {
    objectName: "dailyBonusPanelParent"
    cardName: "Panel_DailyBonus"
    closeName: "Button_ClosePanel"
    closable: true
    title: "Daily Bonus"

    RewardStage {
        id: stage
        objectName: "Panel_MegicChestParent"
        height: 230
        picture: "chest_open"
        pictureName: "Image_MegicChestOpenBox"
        raysName: "Image_MegicChestBackRotationChip"
        turns: false
        confetti: false

        Picture {
            objectName: "Image_MegicChestCloseBox"
            anchors.centerIn: parent
            size: stage.height * 0.8
            picture: "chest_closed"
            tint: countdown.visible ? Qt.lighter(Theme.mutedText, 1.15) : "white"
            transformOrigin: Item.Bottom
            onVisibleChanged: if (!visible && stage.visible) opening.restart()

            Rattle on rotation { running: claim.visible; rest: 1100; swing: 6 }
        }
        Picture { id: flash; anchors.centerIn: parent; size: 340; picture: "glow"; opacity: 0 }
        Burst {
            id: coins
            anchors.centerIn: parent
            count: 14
            reach: 240
            sparkSize: 34
            picture: "coin"
            colors: ["white"]
        }
        // Turned a little, so that the stars fly between the coins.
        Burst { id: stars; anchors.centerIn: parent; rotation: 14; count: 20; reach: 300; duration: 1500 }
        ParallelAnimation {
            id: opening

            ScriptAction { script: { stage.celebrate(); coins.running = stars.running = true } }
            NumberAnimation { target: flash; property: "opacity"; from: 1; to: 0; duration: 600 }
        }
    }
    Paragraph { objectName: "Text_Message"; size: Theme.body + 2 }
    Countdown {
        id: countdown
        objectName: "Panel_FreeCoinsRemainTimeCounterParent"
        textName: "Text_FreeCoinsRemainTimeCounter"
        visible: false
    }
    RewardAmount {
        objectName: "Panel_CoinAndDiamondAmountParent"
        plateName: "Image_CoinAmountBack"
        textName: "Text_ClaimCoinAmount"
    }
    MainButton { id: claim; objectName: "Button_ClaimBonus"; text: "Claim" }
    ButtonRow {
        Button {
            objectName: "Button_DoubleUpWatchVideo"
            width: parent.cell
            color: Theme.purple
            picture: "icon_video"
            text: "Double"
        }
        Button { objectName: "Button_CollectBonus"; width: parent.cell; text: "Collect" }
    }
}
