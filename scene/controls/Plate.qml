// A rounded rectangle with a gradient or a rim. It is a picture because the software renderer leaves such a Rectangle
// ragged, and at a fractional scale shows its seams.
import QtQuick

Image {
    property color topColor: "white"
    property color bottomColor: topColor
    property color rimColor: "transparent"
    property real rim: 0
    property real radius: 16

    sourceSize: Qt.size(width, height)
    source: visible && width >= 1 && height >= 1
            ? "image://picture/ffffff/" + encodeURIComponent(
                  ["plate", radius / width, rim / width, topColor, bottomColor, rimColor].join(":")) : ""
}
