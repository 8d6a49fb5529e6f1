// The time that is left, behind a clock.
import QtQuick
import ".."
import "../../theme"

Well {
    property alias textName: time.objectName

    x: (parent.width - width) / 2
    width: 220
    height: 52
    radius: height / 2
    border { width: 1; color: Theme.outline }

    Picture { x: 16; y: (parent.height - height) / 2; size: 28; picture: "icon_clock"; tint: Theme.gold }
    // From the left, so that the text stands still while its digits change.
    Label { id: time; x: 66; height: parent.height; size: Theme.title + 2; horizontalAlignment: Text.AlignLeft }
}
