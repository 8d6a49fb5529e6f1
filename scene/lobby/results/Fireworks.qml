// For a winner: falling confetti (the clip "Celebration") and rockets that rise and burst (the clip "Rocket").
import QtQuick
import "../../controls"
import "../../controls/rewards"
import "../../theme"

Layer {
    id: sky

    // Both clips run from 0 to 1.
    property real fall: 1
    property real show: 1

    objectName: "Fireworks"

    NumberAnimation {
        id: confetti
        objectName: "Celebration"
        target: sky
        property: "fall"
        from: 0
        to: 1
        duration: 5000
    }
    NumberAnimation { id: rockets; objectName: "Rocket"; target: sky; property: "show"; from: 0; to: 1; duration: 3600 }

    Repeater {
        model: confetti.running ? 48 : 0

        Rectangle {
            required property int index
            readonly property real fallen: sky.fall * (2 + index % 3 * 0.3) - index * 0.618 % 1

            x: index * 0.381 % 1 * sky.width + 24 * Math.sin(fallen * 9 + index)
            y: fallen * (sky.height + 20) - 20
            width: 12
            height: 7
            rotation: index * 47 + fallen * 900
            antialiasing: true
            color: index % 5 < 4 ? Theme.seatColors[index % 5] : "white"
        }
    }
    Repeater {
        model: rockets.running
               ? [Qt.point(0.22, 0.16), Qt.point(0.78, 0.12), Qt.point(0.5, 0.08), Qt.point(0.15, 0.1)] : []

        Item {
            id: rocket

            required property int index
            required property point modelData
            readonly property real climb: Math.max(0, Math.min(1, sky.show * 6 - index))

            x: modelData.x * sky.width
            y: sky.height * (1.05 - (1.05 - modelData.y) * climb * (2 - climb))

            Picture { anchors.centerIn: parent; visible: rocket.climb < 1; picture: "sparkle"; tint: Theme.gold }
            Burst { running: rocket.climb === 1; count: 18 }
        }
    }
}
