// The way to the lucky dice. The die tumbles while the free roll is ready.
import QtQuick
import "../../controls"

Offer {
    id: offer

    objectName: "luckyDiceButtonParentOnMainMenu"
    buttonName: "Button_LuckyDice"
    text: "Lucky Dice"
    picture: "die_logo"

    Badge { x: parent.width / 2 + 12; y: -3; visible: offer.ready; text: "!" }
    SequentialAnimation {
        objectName: "LuckyDiceButtonAnimationInHomeScreen"
        running: offer.ready && offer.visible && !offer.resting
        loops: Animation.Infinite
        alwaysRunToEnd: true

        NumberAnimation {
            target: offer.icon
            property: "rotation"
            from: -360
            to: 0
            duration: 640
            easing.type: Easing.OutBack
        }
        PauseAnimation { duration: 2400 }
    }
}
