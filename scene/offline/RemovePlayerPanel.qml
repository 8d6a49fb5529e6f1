import QtQuick
import "../controls"

Question {
    objectName: "removePlayerConfirmationPanelRef"
    cardName: "Panel_RemoveConfirmationDialogue"
    title: "Remove?"
    noName: "Button_Close"
}
