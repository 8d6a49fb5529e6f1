// Stands in for the phone's account chooser.
import QtQuick
import "../controls"
import "../theme"

Sheet {
    objectName: "Sheet_Accounts"
    title: "Choose an account"

    Paragraph { text: "These test accounts need no password."; size: Theme.small + 1; color: Theme.mutedInk }
    Column {
        objectName: "List_Accounts"
        width: parent.width
        spacing: 8

        Template {
            objectName: "Template_Account"

            Tappable {
                id: row

                property string name
                property string email
                property bool signedIn: false

                width: parent ? parent.width : 0
                height: 68
                clicks: false

                Well {
                    anchors.fill: parent
                    color: row.containsPress ? Theme.mutedText : "white"
                    border { width: 1; color: Theme.mutedText }
                }
                Rectangle {
                    x: 12
                    y: 12
                    width: 44
                    height: 44
                    radius: 22
                    color: Theme.purple

                    Label { anchors.fill: parent; size: Theme.large; text: row.name.charAt(0) }
                }
                Label { x: 70; y: 12; color: Theme.ink; text: row.name }
                Label { x: 70; y: 37; size: Theme.small; color: Theme.mutedInk; text: row.email }
                Label {
                    anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                    visible: row.signedIn
                    size: Theme.small
                    color: Theme.green
                    text: "Signed in"
                }
            }
        }
    }
    Button { objectName: "Button_Dismiss"; width: parent.width; text: "Cancel"; color: Theme.blue }
}
