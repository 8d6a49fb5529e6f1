// The terms of a new private table, and the way to somebody else's.
import QtQuick
import "../../controls"
import "../../theme"
import "../choices"

Popup {
    objectName: "playWithFriendsPanel"
    title: "Play with Friends"
    cardName: "Panel_PlayWithFriends"

    ModeChoice {}
    Column {
        objectName: "Panel_TeamUpModeToggleParent"
        width: parent.width

        Switch { objectName: "Toggle_TeamUpMode"; picture: "emoji:🤝"; text: "Team Up, 2 vs 2" }
    }
    BetStepper {}
    Button { objectName: "Button_Play"; width: parent.width; height: 60; text: "Create Table"; textSize: Theme.title }
    Paragraph {
        objectName: "Text_HaveAPrivateTableCode"
        topPadding: 8
        color: Theme.mutedText
        text: "Have a private table code?"
    }
    Button { objectName: "Button_Join"; width: parent.width; color: Theme.blue; text: "Join" }
}
