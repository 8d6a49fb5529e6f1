// The lower bar: the store and the other players.
import QtQuick
import "../../controls"
import "../../theme"

Rectangle {
    id: bar

    // While something covers the whole screen, clips that loop rest.
    property bool resting: false

    objectName: "Panel_BottomBar"
    anchors.bottom: parent.bottom
    width: parent.width
    height: 78
    color: Theme.scrim

    ButtonRow {
        spacing: 0

        Entry { objectName: "Button_Store"; text: "Store"; picture: "emoji:🛒" }
        Entry {
            objectName: "Button_Invite"
            text: "Invite"
            picture: "emoji:🧑‍🤝‍🧑"

            Rectangle {
                objectName: "inviteButtonPlusIcon"
                x: parent.width / 2 - 32
                y: 8
                width: 18
                height: 18
                radius: 9
                color: Theme.green

                Picture { id: plus; anchors.centerIn: parent; size: 13; sharpness: 2; picture: "icon_plus" }
                SequentialAnimation {
                    objectName: "InviteFriendsButtonAtMainMenuAnimation"
                    loops: Animation.Infinite
                    paused: running && bar.resting

                    PauseAnimation { duration: 2400 }
                    NumberAnimation {
                        target: plus
                        property: "rotation"
                        from: 0
                        to: 180
                        duration: 500
                        easing.type: Easing.OutBack
                    }
                }
            }
        }
        Entry { objectName: "Button_Leaderboard"; text: "Leaders"; picture: "emoji:🏆" }
        Entry { objectName: "Button_Refer"; text: "Refer"; picture: "emoji:📣" }
    }

    component Entry: Tappable {
        property alias text: caption.text
        property alias picture: icon.picture

        width: parent.cell
        height: 78
        opacity: enabled ? 1 : 0.4

        Well { anchors { fill: parent; margins: 4 } visible: parent.containsPress; color: Theme.quiet }
        Picture {
            id: icon
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.containsPress ? 13 : 10
            size: 36
        }
        Label { id: caption; y: 49; width: parent.width; size: Theme.small }
    }
}
