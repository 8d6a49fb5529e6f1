// One of a few options, or a tab. A tap turns it on; the game turns the others off.
import QtQuick
import ".."
import "../../theme"

Button {
    id: choice

    property bool checked: false

    height: 52
    textSize: Theme.body + 2
    color: checked ? Theme.green : Theme.quiet
    onClicked: checked = true

    // Locked options are all grey, so the one that holds is framed.
    Rectangle {
        anchors.fill: parent
        visible: choice.checked && !choice.enabled
        radius: choice.radius
        color: "transparent"
        border { width: 3; color: Theme.gold }
    }
}
