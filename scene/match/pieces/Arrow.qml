// An arrow that nudges towards what should be tapped, for as long as it shows. Unturned, it points left.
import QtQuick
import "../../controls"

Item {
    id: arrow

    property alias clipName: nudge.objectName

    width: 40
    height: 40
    visible: false

    Picture {
        size: arrow.width
        sharpness: 1.5
        picture: "arrow"

        SequentialAnimation on x {
            id: nudge
            running: arrow.visible
            loops: Animation.Infinite

            NumberAnimation { from: 0; to: 14; duration: 380; easing.type: Easing.OutQuad }
            NumberAnimation { from: 14; to: 0; duration: 300; easing.type: Easing.InQuad }
        }
    }
}
