// The keypad for the code of a private table or of a team.
import QtQuick
import "../../controls"
import "../../controls/panels"
import "../../theme"
import "../choices"

Popup {
    objectName: "joinCreatedRoomPanel"
    title: "Join"
    cardName: "Panel_JoinRoom"
    cardWidth: 380

    CodeField {
        objectName: "InputField_RoomCode"
        height: 66
        placeholder: "Enter code"
        font { pixelSize: Theme.huge; letterSpacing: 3 }
    }
    Grid {
        objectName: "Panel_Keypad"
        width: parent.width
        columns: 3
        spacing: 10

        Digit { text: "1" }
        Digit { text: "2" }
        Digit { text: "3" }
        Digit { text: "4" }
        Digit { text: "5" }
        Digit { text: "6" }
        Digit { text: "7" }
        Digit { text: "8" }
        Digit { text: "9" }
        Key { objectName: "Button_Clear"; color: Theme.red; text: "Clear" }
        Digit { text: "0" }
        Key { objectName: "Button_Backspace"; color: Theme.orange; picture: "icon_backspace" }
    }
    PlayButton { objectName: "Button_JoinRoom"; text: "Join" }

    component Key: Button {
        width: (parent.width - 2 * parent.spacing) / 3
        height: 60
    }

    component Digit: Key {
        objectName: "Button_" + text
        color: Theme.blue
        textSize: Theme.title + 2
    }
}
