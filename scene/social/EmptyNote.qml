// Says why a list is empty, under an emoji.
import QtQuick
import "../controls"
import "../theme"

Paragraph {
    property alias picture: emblem.picture

    topPadding: 88
    color: Theme.mutedText

    Picture { id: emblem; anchors.horizontalCenter: parent.horizontalCenter; size: 72 }
}
