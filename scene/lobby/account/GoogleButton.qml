import QtQuick
import "../../controls"
import "../../theme"

Button {
    objectName: "Button_GoogleLogin"
    width: parent.width
    color: Theme.blue
    text: "Sign in with Google"
}
