// A bubble over a token, with a button for each value that it can move by. A tap anywhere else closes it.
import QtQuick
import "../../controls"
import "../../controls/panels"
import "../../theme"

Panel {
    id: picker

    scrim: Qt.alpha(Theme.scrim, 0.2)

    Tappable { objectName: "Button_Close"; anchors.fill: parent; clicks: false; cursorShape: Qt.ArrowCursor }
    Item {
        id: arrow
        objectName: "Image_Arrow"

        Rectangle { x: -9; y: -34; width: 18; height: 18; rotation: 45; antialiasing: true; color: Theme.gold }
        Rectangle {
            anchors { fill: buttons; margins: -8 }
            radius: Theme.radius
            color: Theme.cardBottom
            border { width: 3; color: Theme.gold }

            Rectangle {
                x: buttons.pivot === 1 ? -8 : parent.width - 14
                y: -10
                width: 22
                height: 22
                radius: 11
                color: Theme.red

                Picture { anchors.centerIn: parent; size: 14; picture: "icon_close" }
            }
        }
        Row {
            id: buttons

            // Which part of the row stands over the token: 0 is its left end, 1 its right end.
            property real pivot: 0.5
            readonly property real wanted: (pivot - 0.5) * 50 - pivot * width

            objectName: "Panel_Buttons"
            x: Math.max(10 - arrow.x, Math.min(wanted, picker.width - 10 - arrow.x - width))
            y: -30 - height
            spacing: 6

            Template {
                objectName: "Button_Dice"

                Tappable {
                    property alias picture: face.picture

                    width: 50
                    height: 68

                    Label { objectName: "Text"; y: 49; width: 50; color: Theme.gold; size: Theme.body - 2 }
                    Picture { id: face; y: parent.containsPress ? 2 : 0; size: 50 }
                }
            }
        }
    }
}
