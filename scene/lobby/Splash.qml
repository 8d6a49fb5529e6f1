// Covers the first seconds of the start.
import QtQuick
import "../controls"

LogoCover {
    objectName: "splashScreenPanel"

    Picture { id: shine; y: parent.height / 2 - 24; size: 56; sharpness: 1.5; picture: "sparkle" }

    ParallelAnimation {
        objectName: "SplashScreenShinyAnimation"

        NumberAnimation {
            target: shine
            property: "x"
            from: 0
            to: 424
            duration: 1600
            easing.type: Easing.InOutQuad
        }
        NumberAnimation { target: shine; property: "rotation"; from: 0; to: 270; duration: 1600 }
        SequentialAnimation {
            NumberAnimation { target: shine; property: "scale"; from: 0; to: 1.3; duration: 800 }
            NumberAnimation { target: shine; property: "scale"; to: 0; duration: 800 }
        }
    }
}
