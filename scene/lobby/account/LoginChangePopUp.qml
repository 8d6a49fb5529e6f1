// Asks the holder of a Facebook account to move it to a sign-in that is still offered.
import QtQuick
import "../../controls"
import "../../controls/panels"
import "../../theme"

Popup {
    objectName: "panelLoginChange"
    title: "Keep Your Account"
    closable: false
    spacing: 18

    Picture { width: parent.width; height: 84; picture: "shield" }
    Paragraph {
        text: "Facebook sign-in is no longer offered. Move your account now, and your coins, level and "
              + "friends come along."
    }
    GoogleButton {}
    Button { objectName: "Button_Later"; width: parent.width; color: Theme.quiet; text: "Later" }
}
