import QtQuick
import "../../controls"
import "../../controls/panels"
import "../../theme"

Dialogue {
    objectName: "messageDialoguePanel"

    Paragraph { objectName: "Text_DialogueMessage"; topPadding: 10; size: Theme.body + 2; maximumLineCount: 16 }
    MainButton { objectName: "Button_Ok"; text: "Ok" }
}
