// The root of a whole screen, with the sky behind it.
import QtQuick
import "../theme"

Rectangle {
    anchors.fill: parent
    visible: false
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.skyTop }
        GradientStop { position: 1; color: Theme.skyBottom }
    }

    MouseArea { anchors.fill: parent }
    Picture { anchors.fill: parent; picture: "pattern"; sourceSize: Qt.size(120, 120); fillMode: Image.Tile }
}
