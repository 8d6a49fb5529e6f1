// A ribbon with a text on it.
import QtQuick
import "../../controls"
import "../../theme"

Ribbon {
    property alias text: label.text
    property alias textName: label.objectName
    property alias textSize: label.size

    Label {
        id: label
        anchors { fill: parent; leftMargin: 8; rightMargin: 8; bottomMargin: 5 }
        size: Theme.title
        style: Text.Raised
        styleColor: "#50000000"
    }
}
