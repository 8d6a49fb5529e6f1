// The root of anything on the panel stack. It is named as its field, and takes every tap meant for what is below.
import QtQuick
import "../../theme"

Item {
    property alias scrim: shade.color

    anchors.fill: parent
    visible: false

    Rectangle { id: shade; anchors.fill: parent; color: Theme.scrim }
    MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = true }
}
