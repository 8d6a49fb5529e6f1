// What the room costs, its mode, and the prize of each rank.
import QtQuick
import ".."
import "../../controls"
import "../../controls/panels"
import "../../theme"

Popup {
    objectName: "roomInfoPanel"
    cardName: "Panel_RoomInfo"
    title: "Room Info"

    Column {
        objectName: "Panel_RankInfoParent"
        width: parent.width
        spacing: 10

        ModeFact {}
        Fact { picture: "coin"; textName: "Text_EntryAmount" }
        Caption { text: "Prizes" }
        Prize { objectName: "Image_FirstBackImage"; picture: "medal_1" }
        Prize { objectName: "Image_SecondBackImage"; picture: "medal_2" }
        Prize { objectName: "Image_ThirdBackImage"; picture: "medal_3" }
    }

    component Prize: Fact {
        visible: false
        textName: "Text_WinAmount"
        textSize: Theme.large
        textColor: Theme.gold

        Picture { x: parent.contentWidth + 8; anchors.verticalCenter: parent.verticalCenter; size: 26; picture: "coin" }
    }
}
