// The top of a match screen: the way out, news of friends, the room's details and the user's diamonds.
import QtQuick
import "../../controls"
import "../../social"
import "../../theme"

Item {
    property alias info: roomInfo

    objectName: "Panel_UpperPanel"
    width: parent.width
    height: 72

    Rectangle { anchors.fill: parent; color: Theme.well }
    IconButton { objectName: "Button_Back"; x: 12; y: 13; size: 48; picture: "icon_back" }
    SocialButtons { x: 70; y: 16; size: 42; spacing: 8 }
    Button {
        id: roomInfo
        objectName: "Button_RoomInfo"
        x: parent.width - width - 134
        y: 16
        width: 118
        height: 42
        iconSize: 24
        color: Theme.quiet
        picture: "icon_info"
        text: "Room"
    }
    WalletPill { x: parent.width - width - 12; y: 19; diamonds: true }
}
