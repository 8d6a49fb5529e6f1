// A sheet of the platform, drawn above the game in a look of its own. The back key taps its "Button_Dismiss".
import QtQuick
import "../controls"
import "../controls/panels"
import "../theme"

Panel {
    property alias title: heading.text
    default property alias content: column.data

    Rectangle {
        anchors { bottom: parent.bottom; bottomMargin: -radius }
        width: parent.width
        height: column.height + 48 + radius
        radius: 24
        color: Theme.sheet

        Column {
            id: column
            x: 24
            y: 22
            width: parent.width - 48
            spacing: Theme.gap

            Paragraph { id: heading; objectName: "Text_Title"; size: Theme.large; color: Theme.ink }
        }
    }
}
