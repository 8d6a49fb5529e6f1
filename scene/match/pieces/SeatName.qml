// A name under a seat's card.
import QtQuick
import "../../controls"
import "../../theme"

Label {
    id: name

    property real room: 220

    width: Math.min(whole.advanceWidth + 2, room)
    height: 28
    size: Theme.body - 1

    TextMetrics { id: whole; font: name.font; text: name.text }
}
