// The terms of a match of two against two, and the ways into it: with a stranger, or with a partner by a team code.
import QtQuick
import "../../controls"
import "../../controls/panels"
import "../../theme"
import "../choices"

Popup {
    objectName: "teamUpSelectionPanelParent"
    title: "Team Up"
    cardName: "Panel_TeamUpSelectionPanel"

    Column {
        objectName: "Panel_CenterContent"
        width: parent.width
        spacing: Theme.gap

        Paragraph { color: Theme.mutedText; text: "Two against two. Finish first, then move your partner's tokens." }
        ModeChoice {}
        BetStepper {}
    }
    PlayButton { text: "Quick Match" }
    Button {
        objectName: "Button_CreateTeam"
        width: parent.width
        color: Theme.orange
        picture: "icon_friends"
        text: "Create Team"
    }
    ChoiceRow {
        caption: "Join a friend's team"

        CodeField {
            objectName: "InputField_TeamCode"
            width: parent.width - keypad.width - join.width - 2 * parent.spacing
            placeholder: "Team code"
        }
        IconButton { id: keypad; objectName: "Button_Join"; size: 52; color: Theme.quiet; picture: "icon_keypad" }
        Button { id: join; objectName: "Button_JoinTeam"; width: 104; height: 52; color: Theme.blue; text: "Join" }
    }
}
