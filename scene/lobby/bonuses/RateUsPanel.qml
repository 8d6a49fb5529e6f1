import QtQuick
import "../../controls"
import "../../controls/panels"
import "../../theme"

Dialogue {
    id: popup

    property real starsShown: 5

    objectName: "rateUsDialoguePanel"
    cardName: "Panel_RateUs"
    title: "Rate Us"
    closeName: ""

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        topPadding: 10
        spacing: 6

        NumberAnimation { running: popup.visible; target: popup; property: "starsShown"; from: 0; to: 5; duration: 800 }
        Repeater {
            model: 5

            Picture {
                required property int index

                size: 58
                picture: "star"
                tint: Theme.gold
                scale: Math.max(0, Math.min(1, popup.starsShown - index))
            }
        }
    }
    Paragraph { size: Theme.body + 2; text: "Well played! If you enjoy Varnelo, a rating helps others find it." }
    ButtonRow {
        Button { objectName: "Button_Close"; width: parent.cell; color: Theme.blue; text: "Later" }
        Button { objectName: "Button_RateUs"; width: parent.cell; text: "Rate Now" }
    }
}
