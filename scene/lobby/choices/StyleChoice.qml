// The shape of the tokens. The chosen one stands at full size in a turning ring.
import QtQuick
import "../../controls"
import "../../controls/inputs"
import "../../theme"

ChoiceRow {
    objectName: "Panel_SelectTokenType"
    caption: "Tokens"

    Style { objectName: "Button_RoundTypeToken"; name: "Round"; shape: "round" }
    Style { objectName: "Button_LocationTypeToken"; name: "Pin"; shape: "pin" }

    component Style: Choice {
        id: style

        property string name
        property string shape

        width: parent.cell
        height: 58

        Picture {
            x: 20
            anchors.verticalCenter: parent.verticalCenter
            visible: style.checked
            size: 48
            sharpness: 2
            picture: "ring_dashed"
            tint: Theme.gold

            NumberAnimation on rotation {
                running: style.checked && style.visible
                from: 0
                to: 360
                duration: 3000
                loops: Animation.Infinite
            }
        }
        Picture {
            x: 27
            anchors.verticalCenter: parent.verticalCenter
            size: 34
            scale: style.checked ? 1 : 0.7
            sharpness: 2
            picture: "token_" + style.shape + "_red"
        }
        Label { x: 72; width: parent.width - 90; height: parent.height; size: style.textSize; text: style.name }
    }
}
