// A seat's card in an online match: the turn ring, the gift box and the team tag, and on the user's own card the
// buttons for emojis, chat and ending automatic play.
import QtQuick
import "../../controls"
import "../../theme"
import "../pieces"

SeatCard {
    id: card

    readonly property bool mine: index === 0

    arrowClip: "TurnArrowIndicatorAnimation"
    onPicture: [
        TimerRing { objectName: "Image_Timer"; anchors { fill: parent; margins: -3 } },
        Rectangle {
            objectName: "Image_LeftOrWin"
            anchors { fill: parent; margins: 4 }
            radius: width / 2
            visible: false
            color: Theme.scrim

            Label { objectName: "Text_LeftOrWin"; anchors.fill: parent; color: Theme.gold }
        }
    ]
    names: Loader {
        active: card.mine
        sourceComponent: Row {
            spacing: 6

            Button {
                objectName: "Button_AutoMove"
                width: 146
                height: 42
                visible: false
                color: Theme.orange
                text: enabled ? "Stop Auto Play" : ""

                Picture {
                    objectName: "Image_ProgressCircle"
                    anchors.centerIn: parent
                    size: 26
                    sharpness: 2
                    visible: false
                    picture: "spinner"
                }
            }
            Arrow { objectName: "Image_ArrowAutoButtonIndicator"; clipName: "AutoMoveButtonIndicatorAnimation" }
        }
    }

    IconButton {
        objectName: "Button_GiftBox"
        x: card.across(50, width)
        y: 47
        size: 29
        iconSize: 23
        enabled: false
        color: Theme.purple
        picture: "emoji:🎁"
    }
    Rectangle {
        objectName: "Image_TeamNameTag"
        x: card.across(-4, width)
        y: -4
        width: 26
        height: 26
        radius: 13
        visible: false
        color: team.text === "A" ? Theme.orange : Theme.purple
        border { width: 2; color: "white" }

        Label { id: team; objectName: "Text_TeamName"; anchors.fill: parent; size: Theme.small + 1 }
    }
    Loader {
        y: 121
        active: card.mine
        sourceComponent: Row {
            spacing: 8

            IconButton { objectName: "Button_Emoji"; size: 52; enabled: false; color: card.tint; picture: "icon_smile" }
            IconButton { objectName: "Button_Chat"; size: 52; enabled: false; color: card.tint; picture: "icon_chat" }
        }
    }
}
