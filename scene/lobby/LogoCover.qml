// The logo on the sky.
import QtQuick
import "../controls"

FullScreen {
    visible: true

    Picture { anchors.centerIn: dice; size: 420; picture: "glow"; opacity: 0.3 }
    Picture {
        id: dice
        anchors { horizontalCenter: parent.horizontalCenter; bottom: letters.top; bottomMargin: 8 }
        width: 216
        height: 132
        picture: "logo_dice"
    }
    Picture {
        id: letters
        anchors { centerIn: parent; verticalCenterOffset: 30 }
        width: 420
        height: 90
        picture: "logo"
    }
}
