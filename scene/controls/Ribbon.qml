// The orange plate behind a title.
import QtQuick
import "../theme"

Rectangle {
    height: 58
    radius: Theme.radius
    color: Qt.darker(Theme.orange, 1.6)

    Plate {
        anchors { fill: parent; bottomMargin: 5 }
        radius: parent.radius
        topColor: Qt.lighter(Theme.orange, 1.2)
        bottomColor: Theme.orange
    }
}
