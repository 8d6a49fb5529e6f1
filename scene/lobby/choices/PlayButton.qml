// Starts the match that a panel of choices has set up.
import QtQuick
import "../../controls"
import "../../theme"

Button {
    objectName: "Button_Play"
    width: parent.width
    height: 60
    text: "Play"
    textSize: Theme.title
}
