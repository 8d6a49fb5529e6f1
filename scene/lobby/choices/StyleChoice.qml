// The shape of the tokens.
import QtQuick
import "../../controls"

ChoiceRow {
    objectName: "Panel_SelectTokenType"
    caption: "Tokens"

    Choice { objectName: "Button_RoundTypeToken"; width: parent.cell; text: "Round"; picture: "token_round_red"; iconSize: 32 }
    Choice { objectName: "Button_LocationTypeToken"; width: parent.cell; text: "Pin"; picture: "token_pin_red"; iconSize: 32 }
}
