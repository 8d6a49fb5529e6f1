// The top of a match screen: the way out, the room's details, the challenges that wait and the user's diamonds.
import QtQuick
import "../../controls"
import "../../theme"

Item {
    property alias info: roomInfo

    objectName: "Panel_UpperPanel"
    width: parent.width
    height: 72

    Rectangle { anchors.fill: parent; color: Theme.well }
    IconButton { objectName: "Button_Back"; x: 12; y: 13; size: 48; picture: "icon_back" }
    IconButton {
        objectName: "Button_GameRequests"
        x: 68
        y: 13
        size: 48
        visible: false
        color: Theme.orange
        picture: "icon_bell"

        Badge { objectName: "Image_FriendRequestCountBackImage"; textName: "Text_NoOfRequests"; x: 30; y: -8 }
    }
    Button {
        id: roomInfo
        objectName: "Button_RoomInfo"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        width: 124
        height: 42
        iconSize: 24
        color: Theme.quiet
        picture: "icon_info"
        text: "Room"
    }
    WalletPill { x: parent.width - width - 12; y: 19; diamonds: true }
}
