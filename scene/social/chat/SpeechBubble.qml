// What a seat has just said, over the near edge of its yard. This item is the tip of the tail, which it grows from.
import QtQuick
import "../../controls"
import "../../theme"

Item {
    id: bubble

    required property int index
    readonly property bool rightHand: index >= 2
    readonly property bool upper: index === 1 || index === 2

    objectName: "Panel_MessageShown_Single_Fix"
    x: rightHand ? parent.width - 45 : 45
    y: upper ? 184 : 668
    visible: false
    scale: 0

    Rectangle {
        x: -width / 2
        y: bubble.upper ? 3 : -height - 3
        width: 18
        height: 18
        rotation: 45
        antialiasing: true
        color: "white"
    }
    Rectangle {
        x: bubble.rightHand ? 35 - width : -35
        y: bubble.upper ? 10 : -height - 10
        width: Math.max(70, content.width + 24)
        height: content.height + 16
        radius: Theme.radius
        color: "white"

        // Sets it off from the white of the board.
        Rectangle { z: -1; anchors { fill: parent; margins: -2 } radius: parent.radius + 2; color: Theme.well }

        Column {
            id: content
            anchors.centerIn: parent

            Paragraph {
                objectName: "Text_Message"
                visible: text !== ""
                width: Math.min(ruler.implicitWidth, 200)
                maximumLineCount: 4
                color: Theme.ink

                // An eliding text measures only what is left of it.
                Label { id: ruler; visible: false; text: parent.text }
            }
            Picture { objectName: "Image_EmojiMessage"; visible: picture !== ""; size: 60 }
        }
    }
}
