// Blocks the game while it waits for the server. After a long wait it says so, and offers a way on.
import QtQuick
import "../../controls"
import "../../controls/panels"
import "../../theme"

Panel {
    objectName: "progressPanel"
    givesWay: true

    Card {
        anchors.centerIn: parent
        width: note.visible ? 400 : 250
        height: note.visible ? note.y + note.height + 24 : 160

        Picture {
            objectName: "Image_Progress"
            x: (parent.width - width) / 2
            y: 26
            size: 64
            sharpness: 2
            picture: "spinner"
            tint: Theme.gold
        }
        Label { objectName: "Text_Message"; x: 14; y: 108; width: parent.width - 28; size: Theme.body + 2 }

        Column {
            id: note
            objectName: "Panel_LongWait"
            x: 24
            y: 148
            width: parent.width - 48
            spacing: Theme.gap
            visible: false

            Paragraph {
                objectName: "Text_LongWait"
                size: Theme.body
                color: Theme.cream
            }
            ButtonRow {
                Button { objectName: "Button_WaitOn"; width: parent.cell; text: "Wait"; color: Theme.blue }
                Button { objectName: "Button_GoOn"; width: parent.cell }
            }
        }
    }
}
