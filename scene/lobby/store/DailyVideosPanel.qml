// The day's ladder of videos, climbed from the bottom. The first tile is the top rung.
import QtQuick
import "../../controls"
import "../../controls/panels"
import "../../theme"

Popup {
    objectName: "dailyAdsWatchVideoRewardInfoPanelParent"
    title: "Video Rewards"
    spacing: 10

    Paragraph { size: Theme.small + 2; color: Theme.mutedText; text: "Every video takes you one step higher." }
    Item {
        id: ladder

        readonly property int rungs: 8
        readonly property real step: 56
        readonly property int climbed: Math.round(line.fill * rungs)

        width: parent.width
        height: rungs * step + 24

        Well {
            id: line

            property real fill: 0

            objectName: "Image_FillLine"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 14
            height: parent.height - 36

            Rectangle {
                anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                width: 10
                height: line.fill > 0 ? line.fill * ladder.rungs * ladder.step - 12 : 0
                radius: 5
                color: Theme.gold

                Behavior on height { NumberAnimation { duration: 600; easing.type: Easing.OutCubic } }
            }
        }
        Repeater {
            model: ladder.rungs

            Item {
                id: rung

                required property int index
                readonly property int number: ladder.rungs - index
                readonly property bool done: number <= ladder.climbed
                readonly property bool next: number === ladder.climbed + 1
                readonly property color accent: done ? Theme.green : next ? Theme.gold : Theme.quiet

                objectName: "Tile"
                y: index * ladder.step
                width: ladder.width
                height: 72

                Rectangle {
                    x: rung.width / 2 - (rung.index % 2 ? 34 : 0)
                    y: 34
                    width: 34
                    height: 4
                    color: rung.accent
                }
                Well {
                    x: rung.index % 2 ? 0 : rung.width - width
                    width: rung.width / 2 - 34
                    height: parent.height
                    color: rung.next ? Theme.skyBottom : Theme.well
                    border { width: rung.next ? 3 : 2; color: rung.accent }

                    Picture { x: 2; y: 1; size: 70; visible: rung.next; picture: "glow"; tint: Theme.gold }
                    Picture { objectName: "Image_CoinOrDiamond"; x: 8; y: 7; size: 58; opacity: rung.done ? 0.45 : 1 }
                    Label {
                        objectName: "Text_Amount"
                        anchors { fill: parent; leftMargin: 68; rightMargin: 8 }
                        size: Theme.title
                        color: rung.done ? Theme.mutedText : rung.next ? Theme.gold : Theme.text
                    }
                }
                Rectangle {
                    anchors.centerIn: parent
                    width: 34
                    height: 34
                    radius: 17
                    color: rung.accent
                    border { width: 2; color: "white" }

                    Picture { anchors.centerIn: parent; visible: rung.done; size: 20; picture: "icon_check" }
                    Label {
                        anchors.centerIn: parent
                        visible: !rung.done
                        color: rung.next ? Theme.ink : Theme.text
                        text: rung.number
                    }
                }
            }
        }
    }
    Button { objectName: "Button_WatchVideo"; width: parent.width; picture: "icon_video"; text: "Watch Video" }
    Well {
        objectName: "Panel_Timer"
        visible: false
        width: parent.width
        height: 56

        Picture { x: 14; y: 14; size: 28; picture: "icon_clock"; tint: Theme.gold }
        Label { objectName: "Text_Timer"; anchors { fill: parent; leftMargin: 48; rightMargin: 12 } }
    }
}
