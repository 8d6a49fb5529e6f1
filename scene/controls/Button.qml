// The raised button: a text, an icon, or both. Children are laid on its face and sink with it.
import QtQuick
import "../theme"

Tappable {
    id: button

    property color color: Theme.green
    property color unusableColor: Theme.unusable
    property alias text: label.text
    property alias textName: label.objectName
    property alias textSize: label.size
    property alias textColor: label.color
    property alias picture: icon.picture
    property real iconSize: Math.min(30, height * 0.5)
    property real radius: Math.min(Theme.radius, height * 0.3)
    default property alias content: face.data

    readonly property color shade: enabled ? color : unusableColor
    readonly property real depth: height > 40 ? 5 : 3

    width: 170
    height: 56

    Rectangle {
        anchors { fill: parent; topMargin: button.depth }
        radius: button.radius
        color: Qt.darker(button.shade, 1.6)
    }
    Plate {
        id: face
        y: button.containsPress ? button.depth - 1 : 0
        width: parent.width
        height: parent.height - button.depth
        radius: button.radius
        rim: 1
        rimColor: Qt.lighter(button.shade, 1.3)
        topColor: Qt.lighter(button.shade, button.containsPress ? 1 : 1.2)
        bottomColor: button.shade

        Row {
            anchors.centerIn: parent
            spacing: 8
            opacity: button.enabled ? 1 : 0.6

            Picture {
                id: icon
                anchors.verticalCenter: parent.verticalCenter
                visible: picture !== ""
                size: button.iconSize
            }
            RaisedLabel {
                id: label
                objectName: "Text"
                anchors.verticalCenter: parent.verticalCenter
                visible: text !== ""
                width: Math.min(implicitWidth, face.width - 16 - (icon.picture ? icon.width + 8 : 0))
                size: button.height > 46 ? Theme.large : Theme.body - 2
            }
        }
    }
}
