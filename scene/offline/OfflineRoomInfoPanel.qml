// What kind of offline match this is, and the way to its rules.
import QtQuick
import "../controls/panels"
import "../match"

Popup {
    objectName: "roomInfoPanelOfOfflineGamePlay"
    cardName: "Panel_RoomInfo"
    title: "Room Info"
    spacing: 10

    ModeFact { objectName: "Image_GamePlayModeBack" }
    Fact {
        objectName: "Image_GamePlayWithLocalOrComputerBack"
        picture: "icon_friends"
        textName: "Text_GamePlayWithLocalOrComputer"
    }
}
