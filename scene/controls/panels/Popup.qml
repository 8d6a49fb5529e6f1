// A panel with a titled card. Its children stand in a column, and the card is as high as they are.
// Any button named "Button_Close" closes the top panel; to give the cross another action, name it otherwise.
import QtQuick
import ".."
import "../../theme"

Panel {
    id: popup

    property alias title: heading.text
    property alias titleName: heading.textName
    property alias cardName: card.objectName
    property alias cardWidth: card.width
    property alias closeName: cross.objectName
    property bool closable: true
    property alias spacing: column.spacing
    default property alias content: column.data

    givesWay: true

    onIsDrawnChanged: if (isDrawn) rise.restart()

    Card {
        id: card
        objectName: "Panel_PanelImage"
        anchors { centerIn: parent; verticalCenterOffset: 12 }
        width: 424
        height: column.y + column.height + 24
        smooth: false  // it is never scaled, and so it is copied rather than filtered
        transform: Translate {
            NumberAnimation on y {
                id: rise
                running: false
                from: 36
                to: 0
                duration: 220
                easing.type: Easing.OutBack
            }
        }

        Ribbon {
            id: heading
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
            visible: text !== ""
            width: Math.min(card.width - 110, implicitWidth)
            textName: "Text_Title"
        }
        Column { id: column; x: 24; y: heading.text ? 48 : 28; width: card.width - 48; spacing: Theme.gap }
        CloseButton { id: cross; x: card.width - 34; y: -16; visible: popup.closable }
    }
}
