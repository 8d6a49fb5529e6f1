// The die that is tapped. It beckons until then, hops while it rolls, and lands in a shower of sparks.
import QtQuick
import "../../controls"
import "../../controls/panels"
import "../../controls/rewards"
import "../../theme"

Item {
    width: parent.width
    height: 260

    Picture { anchors.centerIn: glow; size: 250; picture: "glow"; tint: Theme.gold; opacity: 0.45 }
    Picture {
        id: glow
        objectName: "Image_Glow"
        x: (parent.width - width) / 2
        y: -50
        size: 320
        visible: false
        picture: "rays"
        tint: Theme.gold
        onVisibleChanged: if (visible) landing.restart()
    }
    Tappable {
        id: button

        readonly property bool rolling: die.picture.startsWith("die_roll")
        property real hop: 0

        objectName: "Button_Roll"
        x: 90
        y: 20
        width: 300
        height: 236

        NumberAnimation on hop { running: button.rolling; from: 0; to: 1; duration: 380; loops: Animation.Infinite }

        Picture {
            id: die
            objectName: "Image_Dice"
            x: 80
            y: 20 + (button.rolling ? -26 * Math.sin(button.hop * Math.PI) : button.containsPress ? 4 : 0)
            size: 140
            picture: "die_logo"

            Rattle on rotation { running: button.enabled && button.visible; rest: 1500; swing: 8 }
        }
        Badge { objectName: "Image_Counter"; x: 202; y: 14; height: 30; radius: 15; opacity: button.enabled ? 1 : 0 }
        Ribbon {
            y: button.containsPress ? 187 : 184
            width: parent.width
            height: 52
            textName: "Text_TapHere"
            textSize: Theme.body + 2
            opacity: button.enabled ? 1 : 0

            Behavior on opacity { NumberAnimation { duration: 150 } }
        }
    }
    Burst {
        id: sparks
        anchors.centerIn: glow
        count: 16
        reach: 170
        picture: "sparkle"
        colors: [Theme.gold, "white"]
    }
    ParallelAnimation {
        id: landing

        ScriptAction { script: sparks.running = true }
        NumberAnimation {
            target: die
            property: "scale"
            from: 1.35
            to: 1
            duration: 500
            easing.type: Easing.OutBounce
        }
    }
}
