// One of a few options, or a tab. A tap turns it on; the game turns the others off.
import QtQuick
import "../theme"

Button {
    property bool checked: false

    height: 52
    textSize: Theme.body + 2
    color: checked ? Theme.green : Theme.quiet
    onClicked: checked = true
}
