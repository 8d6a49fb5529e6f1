import QtQuick
import "../../controls"
import "../../theme"

Popup {
    objectName: "deleteAccountConfirmationPanel"
    title: "Delete Account?"
    cardWidth: 400
    closable: false
    spacing: 22

    Paragraph { topPadding: 6; size: Theme.body + 2; text: "Do you want to delete your account and all that belongs to it?" }
    ButtonRow {
        Button { objectName: "Button_No"; width: parent.cell; text: "No"; color: Theme.blue }
        Button { objectName: "Button_Yes"; width: parent.cell; text: "Yes"; color: Theme.red }
    }
}
