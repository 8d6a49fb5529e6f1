// What is left of a turn, as a ring that empties and turns from green to red.
import QtQuick
import "../../controls"
import "../../theme"

Item {
    id: ring

    property real fill: 1
    readonly property color shade: fill > 0.5 ? Theme.calm : fill > 0.25 ? Theme.gold : Theme.urgent

    // Each half of the ring is a window into which a half circle turns.
    component Half: Item {
        property alias turn: arc.rotation
        property alias tint: arc.tint

        width: parent.width / 2
        height: parent.height
        clip: true

        Picture { id: arc; x: -parent.x; size: parent.height; sharpness: 1.5; picture: "ring_half" }
    }

    visible: false

    Picture { size: ring.width; picture: "ring"; tint: Theme.skyBottom }
    Half { x: width; tint: ring.shade; turn: Math.min(ring.fill, 0.5) * 360 - 180 }
    Half { tint: ring.shade; turn: Math.max(ring.fill, 0.5) * 360 - 180 }
}
