// What a seat has on the board besides its tokens: the die, over the card's holder, and the home-column lock.
import QtQuick
import "../../controls"

Layer {
    id: seat

    required property int index
    required property Item card
    // From the board's centre to the first square of the home column.
    readonly property point lockWay: [Qt.point(0, 1), Qt.point(-1, 0), Qt.point(0, -1), Qt.point(1, 0)][index]

    objectName: "Player" + index
    visible: false

    Item {
        objectName: "Image_PathBlock"
        anchors {
            centerIn: parent
            horizontalCenterOffset: seat.lockWay.x * 179.3
            verticalCenterOffset: seat.lockWay.y * 179.3
        }
        visible: false

        Picture { anchors.centerIn: parent; size: 31; sharpness: 2; picture: "lock_disc" }
        Picture { anchors.centerIn: parent; size: 17; sharpness: 2; rotation: -parent.rotation; picture: "icon_lock" }
    }
    Tappable {
        objectName: "DiceHandller"
        x: seat.card.x + seat.card.dieCentre.x - width / 2
        y: seat.card.y + seat.card.dieCentre.y - height / 2
        width: 72
        height: 72
        visible: false
        enabled: false
        clicks: false

        Picture { objectName: "DiceSprite"; anchors.centerIn: parent; size: 54; sharpness: 1.5; picture: "die_1" }
    }
}
