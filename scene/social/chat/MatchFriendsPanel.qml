// The social friends to chat with from inside a match.
import QtQuick
import ".."
import "../../controls"
import "../../controls/panels"
import "../friends"

Popup {
    objectName: "friendListPanelForGlobalChatInGamePlay"
    cardName: "Panel_FriendListForChat"
    title: "Friends"

    PersonList {
        objectName: "Scroll View_FBFriendListForChat"

        Template {
            objectName: "friendListPanelContentRefForGlobalChatInGamePlay"

            FriendRow {
                id: row
                buttons: IconButton { objectName: "Button_Chat"; size: 44; enabled: row.isLive; picture: "icon_chat" }
            }
        }
    }
}
