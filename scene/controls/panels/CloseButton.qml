// The red cross. Under this name it closes the top panel.
import QtQuick
import ".."
import "../../theme"

IconButton {
    objectName: "Button_Close"
    size: 46
    color: Theme.red
    picture: "icon_close"
}
