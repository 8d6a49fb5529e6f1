// The ways to sign in. It covers the lobby, which belongs to nobody until then.
import QtQuick
import "../../controls"
import "../../controls/inputs"
import "../../controls/panels"
import "../../theme"

Panel {
    objectName: "loginPanel"

    FullScreen { visible: true }
    Picture { anchors.centerIn: logo; size: 440; picture: "glow"; opacity: 0.3 }

    Column {
        id: logo
        y: (choices.y - height) / 2 + 10
        width: parent.width
        spacing: 8

        Picture { width: parent.width; height: 132; picture: "logo_dice" }
        Picture { x: 30; width: 420; height: 90; picture: "logo" }
        Paragraph { text: "Roll, race and bring them home"; color: Theme.mutedText }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 18
            spacing: 22

            Repeater {
                model: Theme.seatColorNames

                Picture { size: 52; picture: "token_round_" + modelData }
            }
        }
    }

    Column {
        id: choices
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 70 }
        width: 372
        spacing: Theme.gap

        Button {
            objectName: "Button_GuestLogin"
            width: parent.width
            height: 74
            color: Theme.orange
            picture: "icon_play"
            text: "Play as Guest"
            textSize: Theme.title
        }
        GoogleButton {}
        AppleButton {}
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 12
            spacing: 6

            CheckBox { objectName: "Toggle_PrivacyPolicy" }
            Label { height: 36; leftPadding: 6; size: Theme.small + 2; text: "I agree to the" }
            Link { objectName: "Button_PrivacyPolicy"; text: "Privacy Policy" }
        }
        Link {
            objectName: "Button_AboutGuests"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "What is a guest account?"
        }
    }
}
