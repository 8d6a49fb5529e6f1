// The home screen.
import QtQuick
import "../../controls"
import "../../social"
import "../../theme"

FullScreen {
    id: menu

    // True while another screen covers this one whole, which spares the renderer its clips.
    property bool covered: false

    objectName: "mainMenuCanvasParent"
    visible: true

    Header { id: header }

    Column {
        // A tall screen spreads the three groups out.
        readonly property real spare: bottomBar.y - header.height - logo.height - offers.height - entries.height

        anchors { top: header.bottom; topMargin: spacing }
        x: 24
        width: parent.width - 48
        spacing: spare / 4

        Column {
            id: logo
            width: parent.width

            Picture { width: parent.width; height: 84; picture: "logo_dice" }
            Picture { width: parent.width; height: 84; picture: "logo" }
        }
        ButtonRow {
            id: offers
            spacing: 0

            DailyBonusOffer { resting: menu.covered }
            LuckyDiceOffer { resting: menu.covered }
            Offer { objectName: "DailyVideos"; buttonName: "Button_DailyVideos"; text: "Videos"; picture: "emoji:🎬" }
            Offer {
                objectName: "ShareAndEarn"
                buttonName: "Button_ShareAndEarn"
                text: "Share & Earn"
                picture: "emoji:💸"
            }
        }
        Column {
            id: entries
            width: parent.width
            spacing: 12

            Entry {
                objectName: "Button_PlayOnline"
                width: parent.width
                height: 122
                color: Theme.orange
                caption: "Play Online"
                captionSize: Theme.title + 2
                emblem: "emoji:🌍"
            }
            ButtonRow {
                Entry { objectName: "Button_TeamUp"; color: Theme.red; caption: "Team Up"; emblem: "emoji:🤝" }
                Entry {
                    objectName: "Button_PlayWithFriends"
                    color: Theme.green
                    caption: "Friends"
                    emblem: "emoji:🥳"

                    Badge {
                        objectName: "Image_OnlineCount"
                        textName: "onlineCountTextOnFriendsButtonInMainMenu"
                        anchors { top: parent.top; right: parent.right; margins: 8 }
                        visible: false
                    }
                }
            }
            ButtonRow {
                SmallEntry { objectName: "Button_Computer"; caption: "Computer"; emblem: "emoji:🤖" }
                SmallEntry { objectName: "Button_Local"; caption: "Pass & Play"; emblem: "emoji:📱" }
                SmallEntry { objectName: "Button_Tutorial"; caption: "Tutorial"; emblem: "emoji:🎓" }
            }
        }
    }

    SocialButtons { anchors { top: header.bottom; right: parent.right; margins: 16 } inMatch: false }
    BottomBar { id: bottomBar; resting: menu.covered }

    component Entry: Button {
        id: entry

        property alias caption: caption.text
        property alias captionSize: caption.size
        property alias emblem: emblem.picture

        width: parent.cell
        height: 104

        Column {
            anchors.centerIn: parent
            width: parent.width - 16
            spacing: 2

            Picture { id: emblem; width: parent.width; height: entry.height * 0.46 }
            RaisedLabel { id: caption; width: parent.width; size: Theme.large }
        }
    }

    component SmallEntry: Entry {
        height: 96
        color: Theme.blue
        captionSize: Theme.body
    }
}
