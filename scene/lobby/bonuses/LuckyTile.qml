// What one face of the lucky dice wins.
import QtQuick
import "../../controls"
import "../../theme"

Well {
    id: tile

    property int face
    property bool won

    objectName: "Tile_" + face
    width: 136
    height: 106
    color: won ? Theme.orange : Theme.well
    border { width: won ? 3 : 1; color: won ? Theme.gold : Theme.outline }

    Behavior on color { ColorAnimation { duration: 250 } }

    Picture { x: 41; y: 8; size: 54; picture: "die_" + tile.face }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 68
        spacing: 6

        Picture { objectName: "Image_CoinOrDiamond"; size: 28 }
        Label {
            objectName: "Text_Amount"
            width: Math.min(implicitWidth, 92)
            height: 28
            size: Theme.large - 2
            minimumPixelSize: 9
        }
    }
}
