import QtQuick
import "../../controls"
import "../../theme"

Button {
    objectName: "Button_AppleLogin"
    width: parent.width
    color: Theme.ink
    text: "Sign in with Apple"
}
