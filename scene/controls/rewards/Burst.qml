// Sparks that fly from this item's centre and fall. Its clip is "Burst".
import QtQuick
import ".."
import "../../theme"

Item {
    id: burst

    property int count: 14
    property real reach: 130
    property real sparkSize: 20
    property string picture: "star"
    property var colors: [Theme.gold, Theme.red, Theme.green, Theme.blue, "white"]
    property alias duration: flight.duration
    property alias loops: flight.loops
    property alias running: flight.running
    property real progress: 1

    NumberAnimation {
        id: flight
        objectName: "Burst"
        target: burst
        property: "progress"
        from: 0
        to: 1
        duration: 1100
    }

    Repeater {
        model: flight.running ? burst.count : 0

        Picture {
            required property int index
            // The golden angle spreads any number of sparks evenly.
            readonly property real angle: index * 2.39996
            readonly property real farthest: burst.reach * (0.55 + 0.15 * (index % 4))
            readonly property real flown: farthest * (1 - Math.pow(1 - burst.progress, 3))

            x: (burst.width - width) / 2 + Math.cos(angle) * flown
            y: (burst.height - height) / 2 + Math.sin(angle) * flown + burst.reach * 0.35 * Math.pow(burst.progress, 2)
            size: burst.sparkSize
            rotation: index * 40 + burst.progress * 240
            opacity: Math.min(1, 3 * (1 - burst.progress))
            picture: burst.picture
            tint: burst.colors[index % burst.colors.length]
        }
    }
}
