// The user and another player of the match have become game buddies.
import QtQuick
import "../../controls"
import "../../controls/panels"
import "../../controls/rewards"
import "../../theme"

Dialogue {
    id: panel
    objectName: "becomeGameBuddyPopUpPanelParent"
    cardName: "Panel_PopUpOfBecomeGameBuddy"
    title: "New Buddy!"

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        topPadding: 6
        spacing: 16

        Avatar { objectName: "Image_OwnProfileBack"; size: 96; color: Theme.gold }
        Picture {
            width: 64
            height: 96
            picture: "emoji:🤝"

            Burst { anchors.centerIn: parent; running: panel.visible }
        }
        Avatar { objectName: "Image_FriendProfileBack"; size: 96; color: Theme.gold }
    }
    Column {
        width: parent.width

        Label { objectName: "Text_FriendName"; width: parent.width; size: Theme.title; color: Theme.gold }
        Paragraph { text: "is now your game buddy." }
    }
    MainButton { objectName: "Button_Close"; text: "Ok" }
}
