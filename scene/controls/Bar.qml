// A bar that fills from the left.
import QtQuick
import "../theme"

Well {
    property real fill: 0
    property color tint: Theme.gold

    width: parent.width
    height: 18
    border { width: 1; color: Theme.outline }

    Rectangle {
        x: 2
        y: 2
        width: Math.max(height, parent.fill * (parent.width - 4))
        height: parent.height - 4
        radius: height / 2
        visible: parent.fill > 0
        color: parent.tint
    }
}
