// A line of a `PersonRow`.
import QtQuick
import "../controls"
import "../theme"

Label {
    width: Positioner.index > 0 && parent.besideButtons !== undefined ? parent.besideButtons : parent.width
    size: Theme.small
    color: Theme.ink
    horizontalAlignment: Text.AlignLeft
}
