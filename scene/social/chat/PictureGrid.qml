// Emojis or gifts to choose from. The game fills it from the template that it names.
import QtQuick
import "../../controls"
import "../../theme"

Grid {
    id: grid

    property alias cellName: cellTemplate.objectName

    width: parent.width
    spacing: 8

    Template {
        id: cellTemplate

        Tappable {
            property alias picture: image.picture

            width: Math.floor((grid.width - (grid.columns - 1) * grid.spacing) / grid.columns)
            height: width

            Well { anchors.fill: parent; color: parent.containsPress ? Theme.gold : Theme.well }
            Picture { id: image; anchors.centerIn: parent; size: parent.width * 0.72 }
        }
    }
}
