// The user's coins or diamonds. Every pill in the scene is kept up to date; with a plus it leads to the store.
import QtQuick
import ".."
import "../../theme"

Tappable {
    id: pill

    property bool diamonds: false
    property bool plus: true

    objectName: diamonds ? "Image_DiamondBackPanel" : "Image_CoinBackPanel"
    width: 112
    height: 34
    enabled: plus

    Well { anchors.fill: parent; border { width: 1; color: pill.containsPress ? Theme.gold : Theme.outline } }
    Picture { objectName: "Image_Icon"; x: 3; y: 3; size: 28; picture: pill.diamonds ? "diamond" : "coin" }
    Label {
        objectName: pill.diamonds ? "Text_UserDiamonds" : "Text_UserCoin"
        anchors { fill: parent; leftMargin: 32; rightMargin: pill.plus ? 30 : 10 }
        size: Theme.body - 2
    }
    Rectangle {
        anchors { right: parent.right; rightMargin: 5; verticalCenter: parent.verticalCenter }
        visible: pill.plus
        width: 24
        height: 24
        radius: 12
        color: pill.enabled ? Theme.green : Theme.unusable

        Picture { anchors.centerIn: parent; size: 16; picture: "icon_plus" }
    }
}
