// A name under a seat's card.
import QtQuick
import "../../controls"
import "../../theme"

Label {
    id: name

    width: Math.min(whole.advanceWidth + 2, 220)
    height: 28
    size: Theme.body - 1

    TextMetrics { id: whole; font: name.font; text: name.text }
}
