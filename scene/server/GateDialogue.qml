// Asks for an update or a download, or tells of maintenance. Only the buttons of its kind show.
import QtQuick
import "../controls"
import "../controls/panels"
import "../theme"

Dialogue {
    objectName: "panelUpdateOrMaintenanceDialog"

    Picture { width: parent.width; height: 84; picture: ok.visible ? "emoji:🚧" : "emoji:🚀" }
    Paragraph { objectName: "Text_Message"; size: Theme.body + 2; maximumLineCount: 14 }
    ButtonRow {
        Button { objectName: "Button_Later"; width: parent.cell; text: "Later"; color: Theme.blue }
        Button { objectName: "Button_Update"; width: parent.cell; text: "Update" }
        Button { objectName: "Button_ForceUpdate"; width: parent.cell; text: "Update" }
        Button { objectName: "Button_Download"; width: parent.cell; text: "Download" }
        Button { id: ok; objectName: "Button_Ok"; width: parent.cell; text: "Ok" }
    }
}
