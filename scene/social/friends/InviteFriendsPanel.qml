// The game buddies and the social friends, a tab for each.
import QtQuick
import ".."
import "../../controls"
import "../../controls/inputs"
import "../../controls/panels"
import "../../theme"

Popup {
    objectName: "inviteFriendsPanelParent"
    cardName: "Panel_InviteFriendsPanel"
    cardWidth: 448
    title: "Invite Friends"

    ButtonRow {
        objectName: "Panel_ToggleScrollViews"

        Tab { objectName: "Button_GameBuddy"; captionName: "Text_GameBuddy"; caption: "Game Buddies" }
        Tab { objectName: "Button_FbFriend"; captionName: "Text_FbFriends"; caption: "Social Friends" }
    }
    PersonList {
        objectName: "gameBuddyListScrollView"
        note: EmptyNote {
            objectName: "Text_FriendListEmpty"
            picture: "emoji:🤝"
            text: "No game buddies yet.\nTap a player's picture in an online match to add them."
        }

        Template {
            objectName: "inviteFriendGameBuddyContentPanelRef"

            FriendRow {
                buttons: [
                    ChallengeButton {},
                    IconButton {
                        objectName: "Button_RemoveGameBuddy"
                        size: 44
                        color: Theme.red
                        picture: "icon_trash"
                    }
                ]
            }
        }
    }
    PersonList {
        id: socialFriends
        objectName: "fbFriendListScrollView"
        note: [
            EmptyNote {
                id: noFriends
                objectName: "Text_FriendListEmpty"
                picture: "emoji:👋"
                text: "None of your friends plays yet."
            },
            EmptyNote {
                visible: socialFriends.empty && !noFriends.visible
                picture: "emoji:🌐"
                text: "Players signed in with a social network find their friends here."
            }
        ]

        Template {
            objectName: "inviteFriendFbFriendContentPanelRef"

            FriendRow {
                id: row
                coloursStatus: false
                buttons: [
                    ChallengeButton {},
                    IconButton { objectName: "Button_Chat"; size: 44; enabled: row.isLive; picture: "icon_chat" }
                ]
            }
        }
    }
}
