// The choices before a match against strangers.
import QtQuick
import "../../controls"
import "../../controls/inputs"
import "../../controls/panels"
import "../../theme"

Popup {
    objectName: "playerSelectionPanel"
    title: "Play Online"
    cardName: "Panel_PlayerSelectionFullScreen"

    Column {
        objectName: "Panel_PlayerSelectionContent"
        width: parent.width
        spacing: 10

        ChoiceRow {
            caption: "Players"

            Choice { objectName: "Button_2Player"; width: parent.cell; text: "2 Players" }
            Choice { objectName: "Button_4Player"; width: parent.cell; text: "4 Players" }
        }
        ModeChoice {}
        StyleChoice {}
        ColourChoice {}
        Item { width: 1; height: 1 }
        BetStepper { showsPrize: true }
    }
    ButtonRow {
        topPadding: 4

        Button {
            objectName: "Button_PlayWithInsurance"
            width: 160
            height: 60
            text: "Insure"
            picture: "shield"
            color: Theme.purple
        }
        PlayButton { width: parent.width - 160 - parent.spacing }
    }
}
