// What kind of offline match this is, and the way to its rules.
import QtQuick
import "../controls"
import "../theme"

Popup {
    objectName: "roomInfoPanelOfOfflineGamePlay"
    cardName: "Panel_RoomInfo"
    title: "Room Info"

    Fact {
        objectName: "Image_GamePlayModeBack"
        picture: "die_logo"

        Line {
            objectName: "Text_GamePlayMode"

            Button {
                objectName: "Button_GamePlayModeInfo"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: 112
                height: 44
                color: Theme.blue
                picture: "icon_info"
                text: "Rules"
            }
        }
    }
    Fact {
        objectName: "Image_GamePlayWithLocalOrComputerBack"
        picture: "icon_friends"

        Line { objectName: "Text_GamePlayWithLocalOrComputer" }
    }

    component Fact: Well {
        property alias picture: icon.picture

        width: parent.width
        height: 64

        Picture { id: icon; x: 14; y: 15; size: 34 }
    }
    component Line: Label {
        anchors { fill: parent; leftMargin: 60; rightMargin: 10 }
        size: Theme.body + 2
        horizontalAlignment: Text.AlignLeft
    }
}
