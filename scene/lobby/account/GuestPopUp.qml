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
        text: "The account lives on this device only. A sign-in with Google opens an account of its own, on any "
              + "device; the guest's coins and level stay with the guest."
        color: Theme.mutedText
    }
    Button { objectName: "Button_PlayAsGuest"; width: parent.width; color: Theme.orange; text: "Play as Guest" }
}
