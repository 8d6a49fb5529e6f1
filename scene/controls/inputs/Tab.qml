// One of a row of tabs. The chosen one is raised, and the others lie flat and dark.
import QtQuick
import ".."
import "../../theme"

Choice {
    id: tab

    property alias caption: label.text
    property alias captionName: label.objectName
    property alias emblem: emblem.picture
    property color dimColor: Theme.dimTab

    width: parent.cell

    Rectangle {
        objectName: "Image_UnselectedBackImage"
        y: -parent.y
        width: tab.width
        height: tab.height
        radius: tab.radius
        visible: !tab.checked
        color: tab.containsPress ? Theme.cardBottom : Theme.skyBottom
        border { width: 1; color: Theme.outline }
    }
    Row {
        anchors { centerIn: parent; verticalCenterOffset: tab.checked ? 0 : 2 }
        spacing: 8

        Picture { id: emblem; visible: picture !== ""; size: 28 }
        RaisedLabel { id: label; height: 28; size: tab.textSize; color: tab.checked ? Theme.text : tab.dimColor }
    }
}
