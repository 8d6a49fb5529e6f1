// The marks that moves leave on a board.
import QtQuick
import "../controls"
import "../controls/rewards"

Layer {
    objectName: "BoardEffects"

    Template {
        objectName: "StepEffect"

        Picture {
            size: 34
            picture: "glow"

            NumberAnimation on scale { from: 0.7; to: 1.3; duration: 500 }
            NumberAnimation on opacity { from: 1; to: 0; duration: 500 }
        }
    }
    Template {
        objectName: "FinishEffect"

        Item {
            id: finish

            property color tint

            Picture {
                anchors.centerIn: parent
                size: 150
                picture: "ring"
                tint: finish.tint

                NumberAnimation on scale { from: 0.1; to: 1; duration: 700; easing.type: Easing.OutCubic }
                NumberAnimation on opacity { from: 1; to: 0; duration: 900 }
            }
            Burst { running: true; duration: 1600; reach: 110; colors: [finish.tint, "white", "gold"] }
        }
    }
    Template {
        objectName: "UnlockEffect"

        Burst {
            property color tint

            running: true
            duration: 1400
            reach: 70
            sparkSize: 16
            picture: "sparkle"
            colors: [tint, "gold", "white"]
        }
    }
}
