import QtQuick
import "../../controls/panels"

Question {
    objectName: "removeGameBuddyConfirmationDialogueRef"
    cardName: "Panel_RemoveConfirmationDialogue"
    title: "Remove?"
    text: "Are you sure you want to remove this game buddy?"
    noName: "Button_Close"
}
