// A ranked player: number, picture and name. What they have won stands to the right of the name.
import QtQuick
import "../../controls"
import "../../theme"

Rectangle {
    id: row

    property bool own: false
    // Two lines of a long name fit in this height, three would not.
    property real nameHeight: 40
    property real nameY: (height - nameHeight) / 2

    width: parent.width
    height: 58
    radius: Theme.radius
    color: own ? Theme.gold : Theme.cream

    Rectangle {
        objectName: "Image_NumberBackImage"
        x: 8
        y: 11
        width: 36
        height: 36
        radius: 18
        color: row.own ? Theme.green : Theme.placeColors[number.text - 1] ?? Theme.quiet

        Label { id: number; objectName: "Text_Number"; x: 3; width: 30; height: 36; size: Theme.body - 2 }
    }
    Avatar { objectName: "Image_ProfileBackImage"; x: 50; y: 5; size: 48 }
    // A long name takes two smaller lines.
    Label {
        objectName: "Text_UserName"
        x: 106
        y: row.nameY
        width: row.width - 236
        height: row.nameHeight
        color: Theme.ink
        fontSizeMode: Text.Fit
        minimumPixelSize: 10
        wrapMode: Text.Wrap
        maximumLineCount: 2
        lineHeight: 0.9
        horizontalAlignment: Text.AlignLeft
    }
}
