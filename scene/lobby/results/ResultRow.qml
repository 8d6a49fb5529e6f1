// One player of a result: the place, the picture, the name and the coins won.
import QtQuick
import "../../controls"
import "../../theme"

Well {
    id: row

    property int rank: 0  // none
    property bool shines: false

    width: parent.width
    height: shines ? 96 : 68
    color: shines ? Theme.skyBottom : Theme.well
    border { width: shines ? 2 : 0; color: Theme.gold }

    Picture {
        objectName: "Image_BackRotationImage"
        anchors.centerIn: face
        visible: row.shines
        size: 140
        picture: "rays"
        tint: Theme.gold
    }
    Picture {
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        visible: row.rank >= 1 && row.rank <= 3
        size: 42
        picture: visible ? "medal_" + row.rank : ""
    }
    // Below the medals a place has a disc, as in the ranked lists.
    Rectangle {
        x: 13
        anchors.verticalCenter: parent.verticalCenter
        visible: row.rank > 3
        width: 36
        height: 36
        radius: 18
        color: Theme.quiet

        Label { anchors.fill: parent; text: row.rank; size: Theme.body }
    }
    Avatar {
        id: face
        objectName: "Image_ProfileBackImage"
        x: (row.rank > 0 ? 96 : 40) - size / 2
        anchors.verticalCenter: parent.verticalCenter
        size: row.shines ? 68 : 52
    }
    Column {
        anchors { left: face.horizontalCenter; leftMargin: 46; right: parent.right; rightMargin: 12 }
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Label {
            objectName: "Text_PlayerName"
            width: parent.width
            size: row.shines ? Theme.large : Theme.body + 2
            minimumPixelSize: 11
            horizontalAlignment: Text.AlignLeft
        }
        Row {
            spacing: 6

            Picture { objectName: "Image_Coin"; visible: false; size: 23; picture: "coin" }
            Label { objectName: "Text_CoinAmount"; visible: false; color: Theme.gold }
        }
    }
}
