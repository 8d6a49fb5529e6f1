// One product on a shelf of the store. The further down the shelf, the larger its pile.
import QtQuick
import "../../controls"
import "../../theme"

Button {
    id: offer

    // "coin" or "diamond".
    property string kind
    property int place: 0
    property alias amountName: amount.objectName

    width: 124
    height: 166

    Plate {
        anchors { fill: parent; margins: 4; bottomMargin: 40 }
        radius: offer.radius - 3
        topColor: Theme.skyTop
        bottomColor: Theme.skyBottom

        Item {
            width: parent.width
            height: 94

            Picture {
                anchors.centerIn: parent
                size: 94
                picture: offer.place < 3 ? "glow" : "rays"
                tint: Theme.gold
                opacity: 0.25 + 0.12 * offer.place
            }
            Picture {
                anchors.centerIn: parent
                size: offer.place % 2 ? 88 : 72
                picture: offer.kind + ["s_small", "s_medium", "s_large"][Math.floor(offer.place / 2)]
            }
        }
        Label { id: amount; x: 4; y: 90; width: parent.width - 8; height: 22; size: Theme.small + 1 }
    }
    RaisedLabel {
        objectName: "Text_NoOfRupees"
        anchors { fill: parent; topMargin: parent.height - 40; leftMargin: 8; rightMargin: 8 }
        size: Theme.body + 2
    }
}
