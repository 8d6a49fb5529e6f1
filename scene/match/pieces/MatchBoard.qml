// The framed board with its four seats. Its children lie on the same 480 x 854 sheet, above the tokens; the row of
// buttons under the cards starts at `barTop`.
import QtQuick
import "../../controls"
import "../../theme"

World {
    id: world

    property Component card: SeatCard {}
    readonly property real barTop: 788
    default property alias content: extras.data

    boardScale: board.scale

    Layer {
        id: board
        objectName: "BoardParent"

        Rectangle {
            anchors { centerIn: parent; verticalCenterOffset: 4 }
            width: 468
            height: 466
            radius: 16
            color: Theme.thinScrim
        }
        Plate {
            anchors.centerIn: parent
            width: 466
            height: 466
            radius: 14
            rim: 2
            rimColor: Theme.gold
            topColor: Theme.frameTop
            bottomColor: Theme.frameBottom
        }
        // Never seen: being opaque, it spares the software renderer the sky, the shadow and the frame under every move.
        Rectangle { anchors.centerIn: parent; width: 432; height: 432; color: Theme.frameTop }
        Layer {
            objectName: "LudoBoard"

            Picture {
                objectName: "Image_Board"
                anchors.centerIn: parent
                size: 448
                smooth: Math.abs(world.scale * board.scale - 1) > 0.001
                picture: "board_red"
            }
        }
        Repeater { id: cards; model: 4; delegate: world.card }
        Repeater { model: cards.count; SeatObject { card: cards.itemAt(index) } }
        // The tokens of all seats, so that their sorting layers count across seats.
        Layer {
            objectName: "Pieces"

            Template { objectName: "LocationToken"; Token {} }
            Template { objectName: "RoundToken"; Token { round: true } }
        }
        Layer { id: extras }
        Item { objectName: "BoostBadgeStart"; x: parent.width / 2; y: world.barTop - 56 }
        Picture {
            objectName: "Image_BoostBadge"
            visible: false
            size: 48
            sharpness: 2.5
            picture: "boost_badge"

            Label { objectName: "Text_PowerUpDiceName"; y: 27; width: parent.width; size: 12 }
        }
    }
}
