// The upper bar: who the user is, the wallet and the way to the settings.
import QtQuick
import "../../controls"
import "../../controls/rewards"
import "../../theme"

Rectangle {
    objectName: "userUpperProfileInfoPanel"
    width: parent.width
    height: 84
    color: Theme.well

    Tappable {
        objectName: "Image_ProfileBack"
        x: 10
        y: 11
        width: 62
        height: 62

        Avatar { size: 62; color: parent.containsPress ? Theme.gold : "white" }
    }
    // A long name takes two small lines.
    Label {
        objectName: "Text_UserName"
        x: 80
        y: 12
        width: 112
        height: 34
        fontSizeMode: Text.Fit
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
    }
    Caption { objectName: "Text_UserLevel"; x: 80; y: 44; width: 112 }
    WalletPill { x: 196; y: 25 }
    WalletPill { x: 314; y: 25; diamonds: true }
    IconButton { objectName: "Button_Setting"; x: 432; y: 22; size: 40; iconSize: 24; picture: "icon_settings" }
}
