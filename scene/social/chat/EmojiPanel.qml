// What can be said with one tap: an emoji, or one of the server's canned messages.
import QtQuick
import "../../controls"
import "../../controls/panels"
import "../../theme"

Popup {
    objectName: "emojiPanel"
    title: "Quick Chat"

    PictureGrid { cellName: "Emoji"; columns: 6 }
    ScrollList {
        height: Math.min(contentHeight, 236)

        Grid {
            id: messages
            objectName: "inbuiltChatMessageContentParentRef"
            width: parent.width
            columns: 2
            spacing: 8

            Template {
                objectName: "inbuiltChatMessageContentRef"

                Button { width: (messages.width - messages.spacing) / 2; height: 46; color: Theme.blue }
            }
        }
    }
}
