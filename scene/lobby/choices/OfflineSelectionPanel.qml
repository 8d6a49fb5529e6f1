// The choices before a match on this device.
import QtQuick
import "../../controls"
import "../../controls/inputs"
import "../../controls/panels"

Popup {
    objectName: "playerSelectionPanelForOffline"
    title: "Play Offline"
    cardName: "Panel_SelectPlayer"

    Column {
        objectName: "Panel_CenterContent_VerticalLayOutGroup"
        width: parent.width
        spacing: 10

        ChoiceRow {
            objectName: "Panel_SelectOpponents"
            caption: "Against"

            Choice { objectName: "Toggle_Computer"; width: parent.cell; text: "Computer"; picture: "emoji:🤖" }
            Choice { objectName: "Toggle_Local"; width: parent.cell; text: "Pass & Play"; picture: "emoji:📱" }
        }
        ChoiceRow {
            objectName: "Panel_SelectPlayerSize"
            caption: "Players"

            Choice { objectName: "Button_2Player"; width: parent.cell; text: "2" }
            Choice { objectName: "Button_3Player"; width: parent.cell; text: "3" }
            Choice { objectName: "Button_4Player"; width: parent.cell; text: "4" }
        }
        TeamUpSwitch {}
        ModeChoice { objectName: "Panel_SelectOfflineMode" }
        StyleChoice {}
        ColourChoice { objectName: "colorSelectionPanelOfComputerPlayModeForOffline" }
    }
    ButtonRow {
        topPadding: 4

        PlayButton {}
    }
}
