// A token: the root stands on a square, and the body in it takes the taps, the stacking offset and the scale.
import QtQuick
import "../../controls"

Item {
    id: token

    property bool round: false
    property int number: 0

    Tappable {
        objectName: "Token " + token.number + "_Sprite"
        x: -width / 2
        y: -height / 2
        width: 34
        height: 34
        enabled: false
        clicks: false

        Picture { objectName: "AnimChip"; anchors.centerIn: parent; visible: false; size: 100; picture: "token_chip" }
        Picture {
            objectName: "PlayerHolderBlack32"
            x: 5
            y: 19
            width: 24
            height: 14
            visible: !token.round
            picture: "token_base"
        }
        Picture {
            objectName: "location"
            anchors { centerIn: parent; verticalCenterOffset: token.round ? 0 : -9 }
            width: token.round ? 30 : 28
            height: token.round ? 30 : 38
            sharpness: 2
        }
    }
}
