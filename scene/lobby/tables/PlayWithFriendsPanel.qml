// The terms of a new private table, and the way to somebody else's.
import QtQuick
import "../../controls"
import "../../controls/panels"
import "../../theme"
import "../choices"

Popup {
    objectName: "playWithFriendsPanel"
    title: "Play with Friends"
    cardName: "Panel_PlayWithFriends"

    ModeChoice {}
    TeamUpSwitch {}
    BetStepper {}
    PlayButton { text: "Create Table" }
    Paragraph {
        objectName: "Text_HaveAPrivateTableCode"
        topPadding: 8
        color: Theme.mutedText
        text: "Have a private table code?"
    }
    Button { objectName: "Button_Join"; width: parent.width; color: Theme.blue; text: "Join" }
}
