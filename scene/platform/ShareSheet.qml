import QtQuick
import "../controls"
import "../theme"

Sheet {
    id: sheet

    property bool copied: false

    objectName: "Sheet_Share"

    Rectangle {
        width: parent.width
        height: shared.height + 28
        radius: Theme.radius
        color: "white"
        border { width: 1; color: Theme.mutedText }

        Paragraph {
            id: shared
            objectName: "Text_Shared"
            anchors.centerIn: parent
            width: parent.width - 28
            size: Theme.small + 1
            color: Theme.ink
            horizontalAlignment: Text.AlignLeft
        }
    }
    ButtonRow {
        Button {
            objectName: "Button_Copy"
            width: parent.cell
            text: sheet.copied ? "Copied" : "Copy"
            picture: sheet.copied ? "icon_check" : "icon_copy"
        }
        Button { objectName: "Button_Dismiss"; width: parent.cell; text: "Done"; color: Theme.blue }
    }
}
