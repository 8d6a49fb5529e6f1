// A picture, drawn when it first shows. Its name is one of:
//   "coin"                a file of scene/art
//   "emoji:🎁"            an emoji or a flag
//   "avatar:🦊:#ffe0a0"   an emoji on a disc
//   "fetched:3"           a picture that the platform fetched
import QtQuick

Image {
    property string picture
    property color tint: "white"
    property real size: 32
    // Above 1 for a picture that grows or turns, so that it stays sharp.
    property real sharpness: 1
    // While it is being made, even an item of a hidden panel may count as visible.
    property bool isMade: false
    property bool wasShown: false

    width: size
    height: size
    sourceSize: Qt.size(Math.ceil(width * sharpness), Math.ceil(height * sharpness))
    fillMode: Image.PreserveAspectFit
    source: wasShown && picture && width > 0 && height > 0
            ? "image://picture/" + String(tint).slice(-6) + "/" + encodeURIComponent(picture) : ""

    onVisibleChanged: if (isMade && visible) wasShown = true
    Component.onCompleted: {
        isMade = true
        wasShown = visible
    }
}
