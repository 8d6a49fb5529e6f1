// A short notice near the bottom of the screen. It takes no taps.
import QtQuick
import "../controls"
import "../theme"

Rectangle {
    property alias text: notice.text

    objectName: "Toast"
    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 110 }
    visible: false
    width: notice.width + 44
    height: notice.height + 24
    radius: 22
    color: Theme.toast
    border { width: 1; color: Theme.outline }

    Paragraph { id: notice; anchors.centerIn: parent; width: Math.min(implicitWidth, 380) }
}
