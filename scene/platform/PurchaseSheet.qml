// The test store's question before a purchase.
import QtQuick
import "../controls"
import "../theme"

Sheet {
    objectName: "PurchaseSheet"
    title: "Test purchase"

    Rectangle {
        width: parent.width
        height: 76
        radius: Theme.radius
        color: "white"
        border { width: 1; color: Theme.mutedText }

        Picture { x: 12; y: 12; size: 52; picture: "icon" }
        Label {
            objectName: "Text_Product"
            anchors { fill: parent; leftMargin: 76; rightMargin: 130 }
            size: Theme.body + 2
            color: Theme.ink
            horizontalAlignment: Text.AlignLeft
        }
        Label {
            objectName: "Text_Price"
            anchors { fill: parent; leftMargin: parent.width - 124; rightMargin: 16 }
            size: Theme.large
            color: Theme.ink
            horizontalAlignment: Text.AlignRight
        }
    }
    Paragraph { size: Theme.small + 2; color: Theme.mutedInk; text: "This is a test. No money is charged." }
    ButtonRow {
        Button { objectName: "Button_Dismiss"; width: parent.cell; text: "Cancel"; color: Theme.blue }
        Button { objectName: "Button_Confirm"; width: parent.cell; text: "Buy" }
    }
}
