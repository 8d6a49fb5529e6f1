// A prize in front of turning rays. It pops in, with confetti, whenever it is shown.
import QtQuick
import ".."
import "../../theme"

Item {
    id: stage

    property alias picture: prize.picture
    property alias pictureName: prize.objectName
    property alias raysName: rays.objectName
    // Off for rays that the game turns.
    property bool turns: true
    property bool confetti: true

    function celebrate() {
        pop.restart()
        sparks.running = confetti
    }

    width: parent.width
    height: 210
    onVisibleChanged: if (visible) celebrate()

    Picture { anchors.centerIn: parent; size: stage.height; picture: "glow"; tint: Theme.gold; opacity: 0.6 }
    Picture {
        id: rays
        anchors.centerIn: parent
        size: stage.height * 1.25
        picture: "rays"
        tint: Theme.gold

        NumberAnimation on rotation {
            running: stage.turns && stage.visible
            from: 0
            to: 360
            duration: 14000
            loops: Animation.Infinite
        }
    }
    Picture {
        id: prize
        anchors.centerIn: parent
        size: stage.height * 0.8
        picture: "coins_large"

        NumberAnimation {
            id: pop
            target: prize
            property: "scale"
            from: 0.2
            to: 1
            duration: 550
            easing.type: Easing.OutBack
        }
    }
    Burst { id: sparks; anchors.centerIn: parent; count: 20; reach: 190; duration: 1400 }
}
