// A row with an icon, a caption and an on/off switch.
import QtQuick
import ".."
import "../../theme"

Tappable {
    id: toggle

    property bool checked: false
    property alias text: caption.text
    property alias picture: icon.picture

    width: parent.width
    height: 54
    onClicked: checked = !checked

    Well { anchors.fill: parent }
    Picture { id: icon; x: 14; size: 28; anchors.verticalCenter: parent.verticalCenter }
    Label {
        id: caption
        anchors { left: parent.left; leftMargin: icon.picture ? 54 : 16; right: track.left; rightMargin: 8 }
        height: parent.height
        horizontalAlignment: Text.AlignLeft
    }
    Rectangle {
        id: track
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        width: 62
        height: 34
        radius: 17
        color: toggle.checked && toggle.enabled ? Theme.green : Theme.unusable

        Rectangle {
            x: toggle.checked ? 31 : 3
            y: 3
            width: 28
            height: 28
            radius: 14
            color: toggle.containsPress ? Theme.cream : "white"
            Behavior on x { NumberAnimation { duration: 120 } }
        }
    }
}
