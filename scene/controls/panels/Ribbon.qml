// A title on an orange plate.
import QtQuick
import ".."
import "../../theme"

Rectangle {
    property alias text: label.text
    property alias textName: label.objectName
    property alias textSize: label.size

    implicitWidth: Math.max(220, label.implicitWidth + 56)
    height: 58
    radius: Theme.radius
    color: Qt.darker(Theme.orange, 1.6)

    Plate {
        anchors { fill: parent; bottomMargin: 5 }
        radius: parent.radius
        topColor: Qt.lighter(Theme.orange, 1.2)
        bottomColor: Theme.orange
    }
    RaisedLabel {
        id: label
        anchors { fill: parent; leftMargin: 10; rightMargin: 10; bottomMargin: 5 }
        size: Theme.title
    }
}
