// An amount on a plate, behind a coin or a diamond. The picture is a child of the plate, and the text its sibling.
import QtQuick
import ".."
import "../../theme"

Item {
    property alias plateName: plate.objectName
    property alias pictureName: icon.objectName
    property alias textName: amount.objectName
    property alias picture: icon.picture
    property alias text: amount.text
    default property alias content: plate.data

    x: (parent.width - width) / 2
    width: 250
    height: 60

    Well {
        id: plate
        anchors.fill: parent
        radius: height / 2
        border { width: 2; color: Theme.gold }

        Picture { id: icon; objectName: "Image_Coin"; x: 8; y: 8; size: 44; picture: "coin" }
    }
    Label { id: amount; anchors { fill: parent; leftMargin: 56; rightMargin: 24 } size: Theme.huge; color: Theme.gold }
}
