// A light card for one person: the picture on the left, then the children as lines of text, then the buttons.
import QtQuick
import "../controls"
import "../theme"

Rectangle {
    property alias buttons: actions.data
    readonly property alias avatar: avatar
    default property alias lines: texts.data

    width: parent.width
    height: Math.max(78, texts.height + 18)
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
        anchors {
            left: avatar.right
            leftMargin: 10
            right: actions.left
            rightMargin: 8
            verticalCenter: parent.verticalCenter
        }
    }
    Row {
        id: actions
        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
        spacing: 6
    }
}
