// A chat that slides up from below the screen: a bar, the bubbles, and the line being typed.
import QtQuick
import "../../controls"
import "../../controls/inputs"
import "../../controls/panels"
import "../../theme"

Item {
    id: panel

    property alias sheetName: sheet.objectName
    property alias title: heading.text
    property alias picture: avatar.picture
    property real sheetHeight: height - 96

    readonly property real closedY: 1200
    // As a panel of the stack has them: a chat stays as it is under another panel, and leaves what is below in sight.
    property bool covered: false
    readonly property bool coversBelow: false

    y: closedY
    width: parent.width
    height: parent.height
    enabled: false

    // The keyboard lift moves this.
    Item {
        id: sheet
        width: parent.width
        height: parent.height
        visible: panel.y < panel.closedY - 1

        // A tap beside the sheet closes it.
        Tappable { objectName: "Button_Close"; width: parent.width; height: card.y; clicks: false }
        Card {
            id: card
            x: -3
            y: parent.height - panel.sheetHeight
            width: parent.width + 6
            // The slide overshoots, and no gap may open below.
            height: panel.sheetHeight + 400
            bottomColor: Theme.skyBottom

            MouseArea { anchors.fill: parent }
        }
        Item {
            id: upperBar
            objectName: "Panel_UpperBar"
            x: Theme.gap
            y: card.y + 12
            width: parent.width - 2 * x
            height: 48

            Avatar { id: avatar; size: 48 }
            Label {
                id: heading
                objectName: "Text_UserName"
                anchors { fill: parent; leftMargin: 60; rightMargin: 56 }
                size: Theme.large
                horizontalAlignment: Text.AlignLeft
            }
            CloseButton { anchors.right: parent.right }
        }
        Well {
            anchors {
                top: upperBar.bottom
                bottom: bottomBar.top
                left: upperBar.left
                right: upperBar.right
                topMargin: 10
                bottomMargin: 10
            }

            ScrollList {
                id: messages
                anchors { fill: parent; topMargin: 8; bottomMargin: 8 }

                Column {
                    objectName: "content"
                    x: 8
                    // A short conversation sits on the input bar, and so stays in sight when the keyboard lifts the
                    // sheet.
                    y: Math.max(0, messages.height - height)
                    width: parent.width - 16
                    spacing: 6

                    Template { objectName: "ChatListObject"; ChatBubble {} }
                }
            }
        }
        Row {
            id: bottomBar
            objectName: "BottomBar"
            anchors { bottom: parent.bottom; bottomMargin: Theme.gap; left: upperBar.left }
            spacing: 8

            InputField {
                objectName: "InputField"
                width: upperBar.width - 60
                maximumLength: 200
                placeholder: "Type a message"
            }
            IconButton { objectName: "Button"; size: 52; color: Theme.green; picture: "icon_send" }
        }
    }
}
