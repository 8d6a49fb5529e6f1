// The top of a match screen: the way out, the settings, news of friends, the room's details and the user's diamonds.
import QtQuick
import "../../controls"
import "../../controls/rewards"
import "../../social"
import "../../theme"

Item {
    property alias info: roomInfo

    objectName: "Panel_UpperPanel"
    width: parent.width
    height: 72

    Rectangle { anchors.fill: parent; color: Theme.well }
    Row {
        x: 10
        y: 16
        spacing: 4

        IconButton { objectName: "Button_Back"; size: 42; picture: "icon_back" }
        IconButton { objectName: "Button_Setting"; size: 42; color: Theme.quiet; picture: "icon_settings" }
        SocialButtons { size: 42; spacing: 4 }
    }
    Button {
        id: roomInfo
        objectName: "Button_RoomInfo"
        x: parent.width - width - 130
        y: 16
        width: 108
        height: 42
        iconSize: 24
        color: Theme.quiet
        picture: "icon_info"
        text: "Room"
    }
    WalletPill { x: parent.width - width - 12; y: 19; diamonds: true }
}
