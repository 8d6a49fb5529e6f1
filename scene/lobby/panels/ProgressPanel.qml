// Blocks the game while it waits for the server.
import QtQuick
import "../../controls"
import "../../controls/panels"
import "../../theme"

Panel {
    objectName: "progressPanel"
    givesWay: true

    Card {
        anchors.centerIn: parent
        width: 250
        height: 160

        Picture {
            objectName: "Image_Progress"
            x: 93
            y: 26
            size: 64
            sharpness: 2
            picture: "spinner"
            tint: Theme.gold
        }
        Label { objectName: "Text_Message"; x: 14; y: 108; width: parent.width - 28; size: Theme.body + 2 }
    }
}
