import QtQuick
import "../../controls"
import "../../theme"

Button {
    objectName: "Button_Challenge"
    width: 100
    height: 44
    color: Theme.orange
    text: "Challenge"
}
