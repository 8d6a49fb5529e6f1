// A row of equally wide buttons across its parent. Each sets `width: parent.cell`.
import QtQuick
import "../theme"

Row {
    readonly property int shown: Math.max(1, visibleChildren.length)
    readonly property real cell: (width - spacing * (shown - 1)) / shown

    width: parent.width
    spacing: Theme.gap - 2
}
