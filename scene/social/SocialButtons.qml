// The ways to the challenges and messages that wait, and in a match to the friends. Each shows only when it has
// something to offer, and every copy in the scene is kept up to date.
import QtQuick
import "../controls"
import "../theme"

Grid {
    id: buttons

    property real size: 44
    property bool inMatch: true

    columns: 3
    spacing: 10

    Counted {
        objectName: "friendGamePlayRequestButton"
        color: Theme.orange
        picture: "icon_bell"
        badgeName: "Image_FriendRequestCountBackImage"
        countName: "Text_NoOfRequests"
    }
    Counted {
        objectName: "chatNotificationButton"
        color: Theme.green
        picture: "icon_chat"
        badgeName: "Image_NoOfNotificationBackImage"
        countName: "Text_NoOfNotifications"
    }
    IconButton {
        objectName: buttons.inMatch ? "buttonForOpenFriendListPanelForGlobalChat" : ""
        visible: false
        size: buttons.size
        picture: "icon_friends"
    }

    component Counted: IconButton {
        property alias badgeName: badge.objectName
        property alias countName: badge.textName

        visible: false
        size: parent.size

        Badge { id: badge; x: parent.width - width + 3; y: -10 }
    }
}
