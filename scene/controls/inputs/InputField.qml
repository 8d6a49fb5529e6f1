// One line of typed text.
import QtQuick
import ".."
import "../../theme"

TextInput {
    id: field

    property alias placeholder: hint.text

    width: parent.width
    height: 52
    leftPadding: 16
    rightPadding: 16
    clip: true
    color: Theme.ink
    selectionColor: Theme.blue
    selectByMouse: true
    font { family: Theme.font; bold: true; pixelSize: Theme.body + 2 }
    verticalAlignment: TextInput.AlignVCenter
    onVisibleChanged: if (!visible) focus = false

    Plate {
        z: -1
        anchors.fill: parent
        radius: Theme.radius - 2
        rim: 2
        rimColor: field.activeFocus ? Theme.gold : Theme.mutedText
    }
    Label {
        id: hint
        anchors { fill: parent; leftMargin: 16; rightMargin: 16 }
        // The cursor of a centred field would cut through it.
        visible: field.text === "" && !(field.activeFocus && horizontalAlignment === Text.AlignHCenter)
        color: Theme.unusable
        horizontalAlignment: field.horizontalAlignment
    }
}
