// Plain text. Given a width it shrinks to fit, and ends in dots only when that is not enough.
import QtQuick
import "../theme"

Text {
    property int size: Theme.body

    color: Theme.text
    font { family: Theme.font; bold: true; pixelSize: size }
    textFormat: Text.PlainText
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Math.max(9, size * 0.55)
    elide: Text.ElideRight
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
