// A code to read out or pass on.
import QtQuick
import ".."
import "../../theme"

Rectangle {
    property alias text: code.text
    property alias textName: code.objectName
    property alias size: code.size

    width: parent.width
    height: 66
    radius: Theme.radius
    color: Theme.cream

    Label {
        id: code
        anchors { fill: parent; margins: 8 }
        size: Theme.huge
        color: Theme.ink
        font.letterSpacing: size < Theme.huge ? 1 : 3
    }
}
