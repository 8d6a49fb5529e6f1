// The root of anything on the panel stack. It is named as its field, and takes every tap meant for what is below.
import QtQuick
import "../../theme"

Item {
    property alias scrim: shade.color
    // Whether it shows. A window has the pictures of an opening panel drawn off the main thread, and shows it in the
    // first step that has them all (see `PanelOpenings`).
    property bool isDrawn: true

    anchors.fill: parent
    visible: false
    opacity: isDrawn ? 1 : 0

    Rectangle { id: shade; anchors.fill: parent; color: Theme.scrim }
    MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = true }
}
