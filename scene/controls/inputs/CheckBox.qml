// A box that is ticked or not.
import QtQuick
import ".."
import "../../theme"

IconButton {
    property bool checked: false

    size: 36
    iconSize: 22
    color: checked ? Theme.green : Theme.quiet
    picture: checked ? "icon_check" : ""
    onClicked: checked = !checked
}
