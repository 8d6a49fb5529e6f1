import QtQuick
import "../../controls"
import "../../controls/inputs"
import "../../controls/panels"
import "../../theme"
import "../account"

Popup {
    objectName: "settingPanel"
    cardName: "Panel_Setting"
    title: "Settings"

    Switch { objectName: "Toggle_SoundOnOff"; text: "Sound"; picture: "icon_speaker" }
    Switch { objectName: "Toggle_VibrationOnOff"; text: "Vibration"; picture: "icon_bell" }
    Switch { objectName: "Toggle_ChatOnOff"; text: "Chat in Matches"; picture: "icon_chat" }
    ButtonRow {
        spacing: 6

        PageLink { objectName: "Button_Support"; text: "Support"; picture: "emoji:✉️" }
        PageLink { objectName: "Button_PrivacyPolicy"; text: "Privacy"; picture: "shield" }
        PageLink { objectName: "Button_RateUs"; text: "Rate Us"; picture: "emoji:⭐" }
        PageLink { objectName: "Button_Instagram"; text: "Instagram"; picture: "emoji:📷" }
        PageLink { objectName: "Button_FacebookPage"; text: "Facebook"; picture: "emoji:👍" }
    }
    Column {
        objectName: "LoginParent"
        width: parent.width
        spacing: 10

        Caption { text: "Account" }
        GoogleButton {}
        // What a guest keeps is said before the tap: the sign-in brings nothing of the guest along.
        Paragraph {
            objectName: "Text_SignInKeepsGuest"
            size: Theme.small
            color: Theme.mutedText
            text: "A sign-in opens an account of its own. This guest's coins and level stay on this device, "
                  + "and Play as Guest brings them back."
        }
        AppleButton {}
        ButtonRow {
            AccountButton { objectName: "Button_FacebookLogOut"; text: "Log Out"; color: Theme.orange }
            AccountButton { objectName: "Button_Delete_Ac"; text: "Delete Account"; color: Theme.red }
        }
    }
    Caption {
        objectName: "Text_DisplayPlayerId"
        // Without an account the line has no number.
        visible: !text.endsWith(": ")
        horizontalAlignment: Text.AlignHCenter
    }

    component PageLink: Tappable {
        id: link

        property alias text: caption.text
        property alias picture: icon.picture

        width: parent.cell
        height: 78

        Well { anchors.fill: parent; color: link.containsPress ? Theme.quiet : Theme.well }
        Picture { id: icon; y: 10; width: parent.width; height: 36 }
        Label { id: caption; x: 3; y: 52; width: parent.width - 6; size: Theme.small - 1 }
    }

    component AccountButton: Button {
        width: parent.cell
        height: 50
        textSize: Theme.body
    }
}
