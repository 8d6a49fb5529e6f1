// The last warning. Its safe button is on the side of the question's Yes, so that a hasty tap deletes nothing.
import QtQuick
import "../../controls"
import "../../controls/panels"
import "../../theme"

Dialogue {
    objectName: "deleteAccountActionPanel"
    title: "Last Warning"

    Picture { width: parent.width; height: 72; picture: "emoji:⚠️" }
    Paragraph {
        size: Theme.body + 2
        text: "Your coins, diamonds, level and buddies will be lost. This cannot be undone."
    }
    ButtonRow {
        Button {
            objectName: "Button_Delete"
            width: parent.cell
            text: "Delete"
            picture: "icon_trash"
            color: Theme.red
        }
        Button { objectName: "Button_Keep"; width: parent.cell; text: "Keep It" }
    }
}
