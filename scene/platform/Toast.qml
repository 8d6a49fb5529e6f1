// A short notice near the bottom of the screen. It takes no taps.
import QtQuick
import "../controls"

Rectangle {
    property alias text: notice.text

    objectName: "Toast"
    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 110 }
    visible: false
    width: notice.width + 44
    height: notice.height + 24
    radius: 22
    color: "#EE20242E"
    border { width: 1; color: "#50FFFFFF" }

    Paragraph { id: notice; anchors.centerIn: parent; width: Math.min(implicitWidth, 380) }
}
