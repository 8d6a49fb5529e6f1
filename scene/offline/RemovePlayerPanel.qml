import QtQuick
import "../controls/panels"

Question {
    objectName: "removePlayerConfirmationPanelRef"
    cardName: "Panel_RemoveConfirmationDialogue"
    title: "Remove?"
    noName: "Button_Close"
}
