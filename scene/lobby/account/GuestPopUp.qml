import QtQuick
import "../../controls"
import "../../controls/panels"
import "../../theme"

Popup {
    objectName: "loginPopUpPanelForGuestUserLogin"
    title: "Guest Account"
    spacing: 18

    Picture { width: parent.width; height: 84; picture: "avatar_default" }
    Paragraph { text: "A guest plays every game and earns every reward, without giving a name or an address." }
    Paragraph {
        text: "The account lives on this device only. Sign in instead to have your coins and level on any device."
        color: Theme.mutedText
    }
    Button { objectName: "Button_PlayAsGuest"; width: parent.width; color: Theme.orange; text: "Play as Guest" }
}
