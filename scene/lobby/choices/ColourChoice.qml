// The four colours, as tokens of the chosen shape.
import QtQuick
import "../../controls"
import "../../theme"

Column {
    objectName: "Panel_SelectColor"
    width: parent.width
    spacing: 4

    Caption { objectName: "Text_SelectColor"; text: "Colour" }
    Tokens { objectName: "Panel_RoundTypeToken"; shape: "round" }
    Tokens { objectName: "Panel_LocationTypeToken"; shape: "pin"; visible: false }

    component Tokens: Well {
        id: tokens

        property string shape

        width: parent.width
        height: 66

        ButtonRow {
            Token { objectName: "Button_RedToken"; picture: "token_" + tokens.shape + "_red" }
            Token { objectName: "Button_YellowToken"; picture: "token_" + tokens.shape + "_yellow" }
            Token { objectName: "Button_GreenToken"; picture: "token_" + tokens.shape + "_green" }
            Token { objectName: "Button_BlueToken"; picture: "token_" + tokens.shape + "_blue" }
        }
    }

    component Token: Tappable {
        property bool checked: false
        property alias picture: body.picture

        width: parent.cell
        height: 66

        Rectangle {
            anchors.centerIn: parent
            visible: parent.checked || parent.containsPress
            width: 58
            height: 58
            radius: 29
            color: parent.checked ? Theme.cream : Theme.outline
            border { width: parent.checked ? 3 : 0; color: Theme.gold }
        }
        Picture { id: body; anchors.centerIn: parent; size: 44 }
    }
}
