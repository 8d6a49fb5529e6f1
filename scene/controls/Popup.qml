// A panel with a titled card. Its children stand in a column, and the card is as high as they are.
// Any button named "Button_Close" closes the top panel; to give the cross another action, name it otherwise.
import QtQuick
import "../theme"

Panel {
    id: popup

    property alias title: heading.text
    property alias titleName: heading.objectName
    property alias cardName: card.objectName
    property alias cardWidth: card.width
    property alias closeName: cross.objectName
    property bool closable: true
    property alias spacing: column.spacing
    default property alias content: column.data

    onVisibleChanged: if (visible) rise.restart()

    Plate {
        id: card
        objectName: "Panel_PanelImage"
        anchors { centerIn: parent; verticalCenterOffset: 12 }
        width: 424
        height: column.y + column.height + 24
        radius: 26
        rim: 3
        rimColor: Theme.gold
        topColor: Theme.cardTop
        bottomColor: Theme.cardBottom
        transform: Translate {
            NumberAnimation on y { id: rise; running: false; from: 36; to: 0; duration: 220; easing.type: Easing.OutBack }
        }

        Ribbon {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
            visible: heading.text !== ""
            width: Math.min(card.width - 110, Math.max(220, heading.implicitWidth + 56))

            Label {
                id: heading
                objectName: "Text_Title"
                anchors { fill: parent; leftMargin: 14; rightMargin: 14; bottomMargin: 5 }
                size: Theme.title
                style: Text.Raised
                styleColor: "#50000000"
            }
        }
        Column { id: column; x: 24; y: heading.text ? 48 : 28; width: card.width - 48; spacing: Theme.gap }
        IconButton {
            id: cross
            objectName: "Button_Close"
            x: card.width - 34
            y: -16
            visible: popup.closable
            size: 46
            color: Theme.red
            picture: "icon_close"
        }
    }
}
