// The tutorial: the board with one seat, a guide who says what to do, and the card that ends it.
import QtQuick
import "../controls"
import "../controls/panels"
import "../controls/rewards"
import "../match/pieces"
import "../theme"

FullScreen {
    objectName: "tutorialGamePlayParent"

    MatchBoard {
        card: SeatCard { picture: "avatar:🦊:#FFD9A0" }

        Avatar { x: 12; y: 96; size: 76; picture: "avatar:🦉:#D3EFFF" }
        Rectangle { x: 94; y: 124; width: 20; height: 20; rotation: 45; antialiasing: true; color: Theme.cream }
        Rectangle {
            x: 102
            y: 96
            width: 366
            height: 76
            radius: Theme.radius
            color: Theme.cream

            Paragraph {
                id: guide
                objectName: "tutorialGuideMessageText"
                height: parent.height
                padding: 10
                color: Theme.ink
                size: Theme.body + 2
            }
        }
        Arrow { objectName: "myTokenTapIndicatorArrowObj"; x: 176; y: 540 }
    }
    Rectangle {
        objectName: "Panel_UpperPanel"
        width: parent.width
        height: 72
        color: Theme.well

        IconButton { objectName: "Button_Back"; x: 12; y: 13; size: 48; picture: "icon_back" }
        Label { anchors.centerIn: parent; size: Theme.title; text: "Tutorial" }
    }
    Dialogue {
        id: completed
        objectName: "tutorialCompletedPanelRef"
        title: "Well Done!"
        scrim: Theme.thinScrim

        Picture {
            width: parent.width
            height: 96
            picture: "emoji:🎓"

            Burst { anchors.centerIn: parent; running: completed.visible }
        }
        Paragraph {
            text: "Roll a 6 to bring a token out, race all four round the board, and send your rivals home on the way."
        }
        Button { objectName: "Button_Home"; width: parent.width; text: "Let's Play" }
    }
}
