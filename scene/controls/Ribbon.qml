// The orange plate behind a title.
import QtQuick
import "../theme"

Rectangle {
    height: 58
    radius: Theme.radius
    color: Qt.darker(Theme.orange, 1.6)

    Rectangle {
        anchors { fill: parent; bottomMargin: 5 }
        radius: parent.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(Theme.orange, 1.2) }
            GradientStop { position: 1; color: Theme.orange }
        }
    }
}
