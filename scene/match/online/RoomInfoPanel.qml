// What the room costs, its mode, and the prize of each rank.
import QtQuick
import "../../controls"
import "../../theme"

Popup {
    component Prize: Well {
        property alias medal: medalPicture.picture

        width: parent.width
        height: 58
        visible: false

        Picture { id: medalPicture; x: 12; y: 7; size: 44 }
        Picture { x: 76; y: 14; size: 30; picture: "coin" }
        Label {
            objectName: "Text_WinAmount"
            anchors { fill: parent; leftMargin: 114; rightMargin: 12 }
            size: Theme.large
            color: Theme.gold
            horizontalAlignment: Text.AlignLeft
        }
    }

    objectName: "roomInfoPanel"
    cardName: "Panel_RoomInfo"
    cardWidth: 360
    title: "Room Info"

    Column {
        objectName: "Panel_RankInfoParent"
        width: parent.width
        spacing: 10

        Label { objectName: "Text_EntryAmount"; width: parent.width; height: 32; size: Theme.body + 2; horizontalAlignment: Text.AlignLeft }
        Label {
            objectName: "Text_GamePlayMode"
            width: parent.width
            height: 42
            size: Theme.body + 2
            horizontalAlignment: Text.AlignLeft

            Button { objectName: "Button_GamePlayModeInfo"; anchors.right: parent.right; width: 104; height: 42; color: Theme.blue; picture: "icon_info"; text: "Rules" }
        }
        Prize { objectName: "Image_FirstBackImage"; medal: "medal_1" }
        Prize { objectName: "Image_SecondBackImage"; medal: "medal_2" }
        Prize { objectName: "Image_ThirdBackImage"; medal: "medal_3" }
    }
}
