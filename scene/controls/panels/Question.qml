// A dialogue that asks before something is given up.
import QtQuick
import ".."
import "../../theme"

Dialogue {
    property alias text: message.text
    // "Button_Close" makes No simply close the panel.
    property alias noName: no.objectName

    Paragraph { id: message; objectName: "Text_Message"; topPadding: 6; size: Theme.body + 2 }
    ButtonRow {
        Button { id: no; objectName: "Button_No"; width: parent.cell; text: "No"; color: Theme.blue }
        Button { objectName: "Button_Yes"; width: parent.cell; text: "Yes"; color: Theme.red }
    }
}
