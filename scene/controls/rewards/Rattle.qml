// Shakes something for attention now and then: `Rattle on rotation { running: ... }`. It ends upright.
import QtQuick

SequentialAnimation {
    id: rattle

    property int rest: 2600
    property real swing: 14

    loops: Animation.Infinite
    alwaysRunToEnd: true

    NumberAnimation { to: -rattle.swing; duration: 70 }
    NumberAnimation { to: rattle.swing; duration: 110 }
    NumberAnimation { to: -rattle.swing * 0.6; duration: 100 }
    NumberAnimation { to: rattle.swing * 0.4; duration: 90 }
    NumberAnimation { to: 0; duration: 70 }
    PauseAnimation { duration: rattle.rest }
}
