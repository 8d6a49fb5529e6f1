// A room's mode, with the way to its rules.
import QtQuick
import "../controls"
import "../controls/panels"
import "../theme"

Fact {
    picture: "die_logo"
    textName: "Text_GamePlayMode"

    Button {
        objectName: "Button_GamePlayModeInfo"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 104
        height: 44
        color: Theme.blue
        picture: "icon_info"
        text: "Rules"
    }
}
