// A ranked player with the coins won.
import QtQuick
import "../../controls"
import "../../theme"

RankRow {
    Label {
        objectName: "Text_CoinAmount"
        x: parent.width - 126
        width: 88
        height: parent.height
        color: Theme.ink
        horizontalAlignment: Text.AlignRight
    }
    Picture { x: parent.width - 34; y: 16; size: 26; picture: "coin" }
}
