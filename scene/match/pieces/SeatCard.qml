// A seat's card, beside its yard: picture, die holder, name and dice row. Each kind of match adds its own to it.
import QtQuick
import "../../controls"
import "../../theme"

Item {
    id: card

    required property int index
    property color tint: Theme.quiet
    property bool onTurn: false
    property alias picture: avatar.picture
    property alias arrowClip: arrow.clipName
    // More children for the picture, and more labels to stand where the name does.
    property alias onPicture: portrait.data
    property alias names: labels.data

    readonly property bool rightHand: index >= 2
    readonly property bool upper: index === 1 || index === 2
    readonly property point dieCentre: Qt.point(across(110, 0), 35)
    readonly property point yardCentre: Qt.point(across(95.5, 0), upper ? 202.5 : -105.5)

    // The x of something `size` wide that stands `inset` from the card's outer edge.
    function across(inset: real, size: real): real {
        return rightHand ? width - inset - size : inset
    }

    objectName: "Profile" + index
    x: rightHand ? parent.width - width - 10 : 10
    y: upper ? 90 : 667
    width: 150
    height: 70
    visible: false

    // The yard of the seat on turn breathes. Only its rim is drawn, through four windows onto one plate, so that each
    // breath repaints the rim and not the whole yard under it.
    Item {
        id: breath

        // Deep enough for the rounded corners.
        readonly property real edge: 16

        x: card.yardCentre.x - width / 2
        y: card.yardCentre.y - height / 2
        width: 170
        height: 170
        visible: card.onTurn

        SequentialAnimation on opacity {
            running: card.onTurn && card.visible
            loops: Animation.Infinite

            NumberAnimation { from: 1; to: 0.3; duration: 600; easing.type: Easing.InOutSine }
            NumberAnimation { from: 0.3; to: 1; duration: 600; easing.type: Easing.InOutSine }
        }
        Repeater {
            model: [Qt.rect(0, 0, breath.width, breath.edge),
                    Qt.rect(0, breath.height - breath.edge, breath.width, breath.edge),
                    Qt.rect(0, breath.edge, breath.edge, breath.height - 2 * breath.edge),
                    Qt.rect(breath.width - breath.edge, breath.edge, breath.edge, breath.height - 2 * breath.edge)]

            Item {
                required property rect modelData

                x: modelData.x
                y: modelData.y
                width: modelData.width
                height: modelData.height
                clip: true

                Plate {
                    x: -parent.x
                    y: -parent.y
                    width: breath.width
                    height: breath.height
                    radius: 15
                    topColor: "transparent"
                    rim: 5
                    rimColor: "white"
                }
            }
        }
    }
    Picture {
        objectName: "Image_Win"
        x: card.yardCentre.x - 48
        y: card.yardCentre.y - 48
        size: 96
        visible: false
        picture: "crown"
    }
    Picture {
        objectName: "Image_Left"
        x: card.yardCentre.x - 36
        y: card.yardCentre.y - 36
        size: 72
        visible: false
        picture: "emoji:🚪"
    }

    Plate {
        objectName: "Image_DiceHandlerBackImage"
        x: card.across(34, width)
        y: 2
        width: 114
        height: 66
        radius: Theme.radius
        rim: card.onTurn ? 3 : 2
        rimColor: card.onTurn ? Theme.gold : card.tint
        topColor: card.onTurn ? Qt.lighter(card.tint, 1.15) : Qt.darker(card.tint, 1.35)
        bottomColor: Qt.darker(card.tint, card.onTurn ? 1.25 : 1.9)

        Plate {
            x: card.rightHand ? 9 : 47
            y: 5
            width: 58
            height: 56
            radius: 13
            topColor: card.onTurn ? Qt.alpha("white", 0.72) : Theme.shadow
        }
    }
    Tappable {
        id: portrait
        objectName: "Image_ProfileBack"
        x: card.across(0, width)
        width: 70
        height: 70
        enabled: false

        Rectangle { anchors.fill: parent; radius: 35; color: portrait.containsPress ? Theme.gold : card.tint }
        Avatar { id: avatar; anchors.centerIn: parent; size: 62 }
    }
    Arrow {
        id: arrow
        objectName: "Image_ArrowTurnIndicator"
        x: card.across(152, width)
        y: 15
        rotation: card.rightHand ? 180 : 0
    }
    Row {
        x: card.across(2, width)
        y: 72
        spacing: 6
        layoutDirection: card.rightHand ? Qt.RightToLeft : Qt.LeftToRight

        Row {
            id: labels

            SeatName { objectName: "Text_PlayerName" }
        }
        Row {
            objectName: "Panel_DiceRow"
            spacing: 2

            Template {
                objectName: "Image_Dice"

                Picture {
                    size: 30
                    sharpness: 1.5

                    NumberAnimation on scale { from: 1.6; to: 1; duration: 200; easing.type: Easing.OutQuad }
                }
            }
        }
    }
}
