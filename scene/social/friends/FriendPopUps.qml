// News of friends, which slides in from above: who has come or gone, and below that a challenge.
import QtQuick
import ".."
import "../../controls"
import "../../theme"

Layer {
    Item {
        objectName: "inGameFriendRequestNotificationParent"
        x: 12
        width: parent.width - 24

        Item { objectName: "inGameFriendRequestNotificationStartRect"; x: parent.width / 2; y: 134 }
        Item { objectName: "inGameFriendRequestNotificationStopRect"; x: parent.width / 2; y: -70 }
        Template {
            objectName: "inGameFriendRequestNotification"

            ChallengeCard {
                headingName: "Text_FreindRequestText"
                border { width: 3; color: Theme.gold }
            }
        }
    }
    Item {
        objectName: "PresencePopUps"
        x: 12
        y: 6
        width: parent.width - 24
        height: 72

        Template {
            objectName: "userIsOnlinePopUpPanel"

            Presence { border.color: Theme.green; buttons: ChallengeButton {} }
        }
        Template {
            objectName: "userIsOfflinePopUpPanel"

            Presence { border.color: Theme.unusable }
        }
    }

    component Presence: PersonRow {
        height: 72
        border.width: 3

        RowText { objectName: "Text_FriendName"; size: Theme.body }
    }
}
