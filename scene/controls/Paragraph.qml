// Plain text that wraps to the width of its parent.
import QtQuick

Label {
    width: parent.width
    wrapMode: Text.Wrap
    fontSizeMode: Text.FixedSize
}
