// A team that waits for its second player.
import QtQuick
import "../../controls"
import "../../controls/panels"
import "../../theme"

Popup {
    objectName: "teamUpMatchingInvitePanelParent"
    title: "Your Team"
    cardName: "Panel_TeamUpInvite"
    closeName: "Button_LeaveTeam"

    Well {
        width: parent.width
        height: 170

        Member { objectName: "Panel_OwnProfile"; x: 30; caption: "You" }
        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 46; size: 56; picture: "emoji:🤝" }
        Member { objectName: "Panel_FriendProfile"; x: parent.width - width - 30; visible: false; caption: "Partner" }
        IconButton {
            objectName: "Button_InviteFriend"
            x: parent.width - width - 30
            y: 22
            size: 104
            radius: 50
            iconSize: 48
            picture: "icon_add_friend"

            Label { y: 112; width: parent.width; text: "Invite" }
        }
    }
    CodePlate { textName: "Text_TeamCode"; size: Theme.title }
    Paragraph { color: Theme.mutedText; text: "Invite a friend, or send the code for them to enter under Team Up." }
    Button { objectName: "Button_Share"; width: parent.width; color: Theme.blue; picture: "icon_share"; text: "Share" }

    component Member: Column {
        property alias caption: caption.text

        y: 22
        spacing: 8

        Avatar { objectName: "Image_ProfileBack"; size: 104; pictureName: "RawImage_Profile" }
        Label { id: caption; width: 104 }
    }
}
