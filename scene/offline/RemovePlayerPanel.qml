import QtQuick
import "../controls"
import "../theme"

Popup {
    objectName: "removePlayerConfirmationPanelRef"
    cardName: "Panel_RemoveConfirmationDialogue"
    title: "Remove?"
    cardWidth: 390
    closable: false
    spacing: 22

    Paragraph { objectName: "Text_Message"; topPadding: 6; size: Theme.body + 2 }
    ButtonRow {
        Button { objectName: "Button_Close"; width: parent.cell; text: "No"; color: Theme.blue }
        Button { objectName: "Button_Yes"; width: parent.cell; text: "Yes"; color: Theme.red }
    }
}
