import QtQuick
import "../../controls"
import "../../theme"

Popup {
    objectName: "messageDialoguePanel"
    cardWidth: 390
    closable: false
    spacing: 22

    Paragraph { objectName: "Text_DialogueMessage"; topPadding: 10; size: Theme.body + 2; maximumLineCount: 16 }
    Button { objectName: "Button_Ok"; anchors.horizontalCenter: parent.horizontalCenter; text: "Ok" }
}
