// The desktop's ad: the game recommends itself, with another slide at every showing.
import QtQuick
import "../controls"
import "../controls/panels"
import "../controls/rewards"
import "../theme"

Panel {
    id: ad

    property int slide: 0
    property bool rewarded: false
    property int secondsLeft: 0

    readonly property var slides: [
        { picture: "emoji:🤝", title: "Better together", line: "Team up with a friend and race two against two." },
        { picture: "die_logo", title: "Feeling lucky?", line: "The lucky die has a free roll for you every day." },
        { picture: "crown", title: "Wear the crown", line: "Win matches and climb the weekly leagues." },
        { picture: "chest_open", title: "Treasure waits", line: "Come back for the chest on the main menu." }
    ]
    readonly property var shown: slides[slide % slides.length]

    objectName: "HouseAd"
    scrim: Qt.darker(Theme.purple, 3.6)

    Well {
        x: 16
        y: 20
        width: 84
        height: 34
        color: Theme.outline

        Label { anchors.fill: parent; size: Theme.small; text: "Test ad" }
    }
    Label {
        objectName: "Text_Countdown"
        anchors { right: parent.right; rightMargin: 20 }
        y: 20
        height: 34
        text: (ad.rewarded ? "Reward in " : "Closes in ") + ad.secondsLeft
    }
    Bar { objectName: "Image_Progress"; x: 16; y: 66; width: parent.width - 32; height: 12 }
    Column {
        anchors.centerIn: parent
        width: parent.width - 80
        spacing: Theme.gap

        RewardStage { height: 280; picture: ad.shown.picture; confetti: false }
        Label { width: parent.width; size: Theme.huge; color: Theme.gold; text: ad.shown.title }
        Paragraph { size: Theme.large; text: ad.shown.line }
    }
    Picture { anchors { bottom: parent.bottom; bottomMargin: 44 } width: parent.width; height: 56; picture: "logo" }
}
