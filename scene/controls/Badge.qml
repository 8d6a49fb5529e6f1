// A small red count, for the corner of a button.
import QtQuick
import "../theme"

Rectangle {
    property alias text: count.text
    property alias textName: count.objectName

    width: Math.max(height, count.implicitWidth + 12)
    height: 24
    radius: 12
    color: Theme.red
    border { width: 2; color: "white" }

    Label { id: count; objectName: "Text"; anchors.centerIn: parent; size: Theme.small - 1 }
}
