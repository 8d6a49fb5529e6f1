// Anything that takes a tap, without a look of its own.
import QtQuick

MouseArea {
    // Whether a tap makes the button sound.
    property bool clicks: true

    cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
}
