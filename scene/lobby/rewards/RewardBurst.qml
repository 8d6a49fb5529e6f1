// Pieces spring from this point, hang for a moment, and stream one by one to the child "Wallet".
import QtQuick
import "../../controls"
import "../../controls/rewards"
import "../../theme"

Item {
    id: burst

    property string picture
    property real seconds: 0

    readonly property int count: 18
    readonly property real springSeconds: 0.6
    readonly property real firstDeparture: 0.8
    readonly property real departureGap: 0.05
    readonly property real flightSeconds: 0.55
    // The cloud leans to the middle of the screen, so that none of it is cut off.
    readonly property real drift: 0.6 * (parent.width / 2 - x)

    // How much of a span of time has passed, from 0 to 1.
    function passed(start, length) { return Math.max(0, Math.min(1, (seconds - start) / length)) }

    NumberAnimation on seconds { from: 0; to: 2.3; duration: 2300 }

    Burst { running: true; count: 10; reach: 190; picture: "sparkle"; colors: [Theme.gold, "white"] }
    Item {
        id: wallet
        objectName: "Wallet"

        Picture {
            readonly property real arrived: burst.passed(burst.firstDeparture + burst.flightSeconds,
                                                         burst.count * burst.departureGap)

            anchors.centerIn: parent
            size: 90
            picture: "glow"
            tint: Theme.gold
            opacity: Math.min(1, 3 * Math.sin(arrived * Math.PI))
            scale: 0.85 + 0.15 * Math.sin(arrived * 30)
        }
    }
    Repeater {
        model: burst.count

        Picture {
            required property int index
            // The golden angle fills a disc evenly.
            readonly property real angle: index * 2.39996
            readonly property real sprung: 1 - Math.pow(1 - burst.passed(0, burst.springSeconds), 3)
            readonly property real reach: sprung * (30 + 100 * Math.sqrt(index / burst.count))
            readonly property real flown: burst.passed(burst.firstDeparture + index * burst.departureGap,
                                                       burst.flightSeconds)
            readonly property real alongX: Math.pow(flown, 3)
            readonly property real alongY: Math.pow(flown, 2)
            readonly property real bob: 5 * Math.sin(burst.seconds * 5 + index)

            x: (Math.cos(angle) * reach + sprung * burst.drift) * (1 - alongX) + wallet.x * alongX - width / 2
            y: (Math.sin(angle) * reach + bob) * (1 - alongY) + wallet.y * alongY - height / 2
            visible: flown < 1
            size: 44
            picture: burst.picture
            scale: (0.3 + 0.7 * sprung) * (1 - 0.38 * alongY)
            rotation: 20 * Math.sin(burst.seconds * 4 + index * 2) * (1 - flown)
        }
    }
}
