// A prize of a league, before its coin or diamond.
import QtQuick
import "../../controls"
import "../../theme"

Label {
    objectName: "Text_PrizeAmount"
    height: parent.height
    color: Theme.gold
    horizontalAlignment: Text.AlignRight

    Picture {
        objectName: "Image_CoinOrDiamond"
        x: parent.width + 4
        y: (parent.height - height) / 2
        size: 22
        picture: "coin"
    }
}
