// A line of underlined text that takes a tap.
import QtQuick
import ".."
import "../../theme"

Tappable {
    id: link

    property alias text: label.text
    property alias textSize: label.size

    width: label.implicitWidth
    height: 36

    Label {
        id: label
        height: parent.height
        size: Theme.small + 2
        color: link.containsPress ? Theme.text : Theme.gold
        font.underline: true
    }
}
