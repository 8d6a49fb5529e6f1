// A square button with only an icon.
import QtQuick
import "../theme"

Button {
    property real size: 50

    width: size
    height: size
    color: Theme.blue
}
