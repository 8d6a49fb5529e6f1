// The messages of friends whose chat was not open.
import QtQuick
import ".."
import "../../controls"
import "../../controls/panels"
import "../../theme"

Popup {
    objectName: "globalChatListNotificationPanelParent"
    cardName: "Panel_GlobalChatListPanel"
    cardWidth: 448
    title: "Messages"

    PersonList {
        objectName: "Scroll View_ChatList"
        rowsName: "chatListPanelNotificationParentRef"

        Template {
            objectName: "chatListPanelNotificationContentRef"

            PersonRow {
                buttons: [
                    Button { objectName: "Button_Reply"; width: 72; height: 44; text: "Reply" },
                    CloseButton { size: 44 }
                ]

                RowText { objectName: "Text_FriendName"; color: Theme.mutedInk }
                RowText {
                    objectName: "Text_ChatMessage"
                    size: Theme.body - 2
                    wrapMode: Text.Wrap
                    fontSizeMode: Text.FixedSize
                    maximumLineCount: 2
                }
            }
        }
    }
}
