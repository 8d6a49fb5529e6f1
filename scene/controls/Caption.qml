// The small heading of a group in a card.
import QtQuick
import "../theme"

Label {
    width: parent.width
    size: Theme.small + 1
    color: Theme.mutedText
    horizontalAlignment: Text.AlignLeft
}
