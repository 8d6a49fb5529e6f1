// The root of a whole screen, with the sky behind it.
import QtQuick
import "../theme"

Item {
    id: screen

    property color skyTop: Theme.skyTop

    anchors.fill: parent
    visible: false

    MouseArea { anchors.fill: parent }
    // Gradient and pattern are one picture, which the software renderer has only to copy.
    Picture {
        anchors.fill: parent
        fillMode: Image.Stretch
        smooth: false
        picture: ["backdrop", screen.skyTop, Theme.skyBottom, "pattern", 4].join(":")
    }
}
