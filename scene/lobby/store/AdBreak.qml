// Announces the ad between a match and the main menu, and stays behind it.
import QtQuick
import "../../controls"
import "../../theme"

FullScreen {
    objectName: "adBreckPopUp"

    Column {
        objectName: "Panel_Confirmation"
        anchors.centerIn: parent
        width: 360
        spacing: Theme.gap

        Item {
            width: parent.width
            height: 150

            Picture {
                objectName: "Image_ProgressCircle"
                anchors.centerIn: parent
                size: 150
                picture: "spinner"
                tint: Theme.gold
            }
            Picture { anchors.centerIn: parent; size: 68; picture: "emoji:🍿" }
        }
        Label { width: parent.width; size: Theme.huge; text: "Ad Break" }
        Paragraph { color: Theme.mutedText; text: "A short ad, then back to the main menu." }
    }
}
