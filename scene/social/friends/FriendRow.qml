// A friend with their presence and coins.
import QtQuick
import ".."
import "../../controls"
import "../../theme"

PersonRow {
    id: row

    property bool isLive: false
    property bool coloursStatus: true

    RowText { objectName: "Text_FriendName"; size: Theme.body }
    RowText {
        objectName: "Text_Status"
        color: !row.coloursStatus ? Theme.mutedInk : row.isLive ? Theme.onlineInk : Theme.offlineInk
    }
    RowText {
        objectName: "Text_CoinAmount"
        leftPadding: 20

        Picture { anchors.verticalCenter: parent.verticalCenter; size: 16; picture: "coin" }
    }
    Rectangle {
        objectName: row.isLive ? "Image_StatusOnline" : "Image_StatusOffline"
        parent: row.avatar
        anchors { right: parent.right; bottom: parent.bottom }
        width: 18
        height: 18
        radius: 9
        color: row.isLive ? Theme.green : Theme.unusable
        border { width: 2; color: Theme.cream }
    }
}
