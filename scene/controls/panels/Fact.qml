// A picture and a sentence, as a row of a card. The children of the sentence lie on its right.
import QtQuick
import ".."

Well {
    property alias picture: icon.picture
    property alias text: line.text
    property alias textName: line.objectName
    property alias textSize: line.size
    property alias textColor: line.color
    default property alias content: line.data

    width: parent.width
    height: Math.max(64, line.height + 20)

    Picture { id: icon; x: 12; size: 42; anchors.verticalCenter: parent.verticalCenter }
    Paragraph {
        id: line
        x: 66
        width: parent.width - 76
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignLeft
    }
}
