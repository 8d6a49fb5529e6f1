// One line of a chat, beside its author's picture: the user's own on the right.
import QtQuick
import "../../controls"
import "../../theme"

Item {
    id: bubble

    property bool isOwn: false
    readonly property real widest: width - 2 * (avatar.size + 6) - 24

    width: parent.width
    height: ground.height

    Avatar { id: avatar; objectName: "userImage"; x: bubble.isOwn ? bubble.width - size : 0; size: 40 }
    Rectangle {
        id: ground
        objectName: "chatbarImage"
        x: bubble.isOwn ? avatar.x - 6 - width : avatar.size + 6
        width: lines.width + 24
        height: lines.height + 16
        radius: Theme.radius
        color: bubble.isOwn ? Theme.cream : "white"
    }
    Column {
        id: lines
        x: ground.x + 12
        y: 8

        Label {
            objectName: "Text_Name"
            width: Math.min(implicitWidth, bubble.widest)
            horizontalAlignment: Text.AlignLeft
            font.italic: true
        }
        Paragraph {
            objectName: "childText"
            width: Math.min(implicitWidth, bubble.widest)
            size: Theme.body + 2
            color: Theme.ink
            horizontalAlignment: Text.AlignLeft
        }
    }
}
