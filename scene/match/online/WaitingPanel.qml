// Over the middle of the board until the first turn: who is still missing, then the countdown.
import QtQuick
import "../../controls"
import "../../theme"

Rectangle {
    id: panel

    objectName: "waitingForPlayerPanel"
    anchors.centerIn: parent
    width: 466
    height: 466
    radius: 14
    visible: false
    color: Theme.thinScrim

    // The entry coins gather at the centre of the screen, which is on the die.
    Card {
        anchors { centerIn: parent; verticalCenterOffset: 23 }
        width: 340
        height: 132

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 16
            size: 54
            sharpness: 1.5
            picture: "die_logo"

            SequentialAnimation on rotation {
                running: panel.visible
                loops: Animation.Infinite

                NumberAnimation { from: -14; to: 14; duration: 500; easing.type: Easing.InOutSine }
                NumberAnimation { from: 14; to: -14; duration: 500; easing.type: Easing.InOutSine }
            }
        }
        Label {
            objectName: "Text_WaitingForPlayer"
            x: 16
            y: 78
            width: 308
            size: Theme.title
            text: "Waiting For Player"
        }
    }
}
