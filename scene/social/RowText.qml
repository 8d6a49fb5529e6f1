// A line of a `PersonRow`.
import QtQuick
import "../controls"
import "../theme"

Label {
    width: parent.width
    size: Theme.small
    color: Theme.ink
    horizontalAlignment: Text.AlignLeft
}
