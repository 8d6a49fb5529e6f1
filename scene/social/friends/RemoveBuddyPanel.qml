import QtQuick
import "../../controls"
import "../../theme"

Popup {
    objectName: "removeGameBuddyConfirmationDialogueRef"
    cardName: "Panel_RemoveConfirmationDialogue"
    cardWidth: 390
    title: "Remove?"
    closable: false
    spacing: 22

    Paragraph { topPadding: 6; size: Theme.body + 2; text: "Are you sure you want to remove this game buddy?" }
    ButtonRow {
        Button { objectName: "Button_Close"; width: parent.cell; text: "No"; color: Theme.blue }
        Button { objectName: "Button_Yes"; width: parent.cell; text: "Yes"; color: Theme.red }
    }
}
