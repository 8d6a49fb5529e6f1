// The root of anything on the panel stack. It is named as its field, and takes every tap meant for what is below.
import QtQuick
import "../../theme"

Item {
    property alias scrim: shade.color
    // Whether it shows. A window has the pictures of an opening panel drawn off the main thread, and shows it in the
    // first step that has them all (see `PanelOpenings`).
    property bool isDrawn: true
    // Set while a panel that covers what is below lies over this one on the stack. One that gives way then hides, so
    // that no edge of it shows around the top one, and the scene is dimmed once, as under a panel alone.
    property bool covered: false
    property bool givesWay: false
    // A light scrim keeps what is below in sight.
    readonly property bool coversBelow: shade.color.a >= Theme.scrim.a

    anchors.fill: parent
    visible: false
    opacity: isDrawn && !(covered && givesWay) ? 1 : 0

    Rectangle { id: shade; anchors.fill: parent; color: Theme.scrim }
    MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = true }
}
