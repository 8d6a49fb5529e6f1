// A light card for one person: the picture on the left, then the children as lines of text, then the buttons. With
// more than one line, the first runs over the whole width, so that a long name keeps its size, and the buttons stand
// under it.
import QtQuick
import "../controls"
import "../theme"

Rectangle {
    id: row

    property alias buttons: actions.data
    readonly property alias avatar: avatar
    default property alias lines: texts.data

    readonly property bool headed: actions.width > 0 && texts.visibleChildren.length > 1
    readonly property real headHeight: headed ? texts.visibleChildren[0].height : 0

    width: parent.width
    height: Math.max(78, texts.height + 18, headed ? headHeight + actions.height + 26 : 0)
    radius: Theme.radius
    color: Theme.cream

    // As a pop-up it keeps a tap from reaching what it covers.
    MouseArea { anchors.fill: parent }
    Avatar {
        id: avatar
        objectName: "Image_ProfileBackImage"
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        size: 56
    }
    Column {
        id: texts

        // The width of the lines that stand beside the buttons.
        readonly property real besideButtons: width - (row.headed ? actions.width + 8 : 0)

        anchors {
            left: avatar.right
            leftMargin: 10
            right: row.headed ? parent.right : actions.left
            rightMargin: row.headed ? 10 : 8
        }
        y: row.headed ? 10 : (row.height - height) / 2
    }
    Row {
        id: actions
        anchors { right: parent.right; rightMargin: 10 }
        y: row.headed ? row.headHeight + 16 : (row.height - height) / 2
        spacing: 6
    }
}
