// The five kinds of boost die, each with its values and its price.
import QtQuick
import "../../controls"
import "../../controls/panels"
import "../../theme"

Popup {
    component Kind: Button {
        id: kind

        property string caption
        property var values

        width: parent.width
        height: 62
        color: mark.visible ? Theme.green : Theme.purple

        Label { x: 16; height: parent.height; size: Theme.body + 2; text: kind.caption }
        Row {
            x: 110
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            Repeater {
                model: kind.values
                Picture { required property int modelData; size: 38; picture: "die_" + modelData }
            }
        }
        Picture {
            id: mark
            objectName: "Image_DiceOnSprite"
            x: 244
            y: 15
            size: 28
            visible: false
            picture: "icon_check"
        }
        Well { x: parent.width - 96; y: 11; width: 86; height: 35 }
        Picture { x: parent.width - 91; y: 15; size: 26; picture: "diamond" }
        Label { objectName: "Text_DiamondAmount"; x: parent.width - 64; width: 48; height: parent.height }
    }

    cardName: "Panel_SelectPowerUpDices"
    title: "Boost Dice"
    spacing: 10

    Paragraph {
        color: Theme.mutedText
        size: Theme.body - 2
        text: "Your next roll will be one of the values you pick."
    }
    Kind { objectName: "Button_OddDices"; caption: "Odd"; values: [1, 3, 5] }
    Kind { objectName: "Button_EvenDices"; caption: "Even"; values: [2, 4, 6] }
    Kind { objectName: "Button_LowDices"; caption: "Low"; values: [1, 2] }
    Kind { objectName: "Button_MediumDices"; caption: "Medium"; values: [3, 4] }
    Kind { objectName: "Button_HighDices"; caption: "High"; values: [5, 6] }
}
