// A round button for one of the ways to earn. Its ring is gold while something is ready to be claimed.
import QtQuick
import "../../controls"
import "../../theme"

Item {
    id: offer

    property bool ready: false
    // While something covers the whole screen, clips that loop rest.
    property bool resting: false
    property alias buttonName: button.objectName
    property alias text: caption.text
    property alias picture: icon.picture
    readonly property alias icon: icon
    default property alias content: button.data

    width: parent.cell
    height: 86

    Tappable {
        id: button
        anchors.fill: parent

        Well {
            anchors.horizontalCenter: parent.horizontalCenter
            y: button.containsPress ? 2 : 0
            width: 62
            height: 62
            radius: 31
            color: button.containsPress ? Theme.quiet : Theme.well
            border { width: 3; color: offer.ready ? Theme.gold : Theme.outline }

            Picture { id: icon; anchors.centerIn: parent; size: 40; sharpness: 2 }
        }
        Label { id: caption; y: 66; width: parent.width; size: Theme.small }
    }
}
