// Scrolls what is in it, one Column or Grid, by wheel and by drag.
import QtQuick
import "../theme"

Flickable {
    id: list

    width: parent.width
    contentHeight: contentItem.children[0].height
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Rectangle {
        parent: list
        x: list.width - width
        y: list.visibleArea.yPosition * list.height
        width: 4
        height: list.visibleArea.heightRatio * list.height
        radius: 2
        visible: list.contentHeight > list.height
        color: Theme.outline
    }
}
