// Opens the boost panel. It shows the boosts that are left, and turns green with the name of the chosen kind.
import QtQuick
import "../../controls"
import "../../theme"

Button {
    id: button

    property bool selected: false

    objectName: "Button_BoostDice"
    anchors.horizontalCenter: parent.horizontalCenter
    width: 164
    height: 52
    enabled: false
    color: selected ? Theme.green : Theme.purple

    Layer {
        // Without a count the caption stands in the middle.
        transform: Translate { x: remaining.text ? 0 : 32 }
        opacity: button.enabled ? 1 : 0.6

        Picture { x: 7; y: 9; size: 28; picture: "emoji:⚡" }
        Label {
            x: 33
            width: 58
            height: parent.height
            visible: !button.selected
            size: Theme.body + 1
            text: "Boost"
        }
        Label { objectName: "Text_PowerUpDiceName"; x: 33; width: 58; height: parent.height; size: Theme.body + 1 }
        Plate {
            x: 97
            y: 10
            width: 59
            height: 27
            radius: height / 2
            topColor: Theme.well
            visible: remaining.text !== ""

            Label {
                id: remaining
                objectName: "Text_RemainCounter"
                anchors { fill: parent; margins: 4 }
                size: Theme.small
            }
        }
    }
}
