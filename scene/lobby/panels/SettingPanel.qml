import QtQuick
import "../../controls"

Popup {
    objectName: "settingPanel"
    cardName: "Panel_Setting"
    title: "Settings"

    Switch { objectName: "Toggle_SoundOnOff"; text: "Sound"; picture: "icon_speaker" }
    Switch { objectName: "Toggle_VibrationOnOff"; text: "Vibration"; picture: "icon_bell" }
    Caption { objectName: "Text_DisplayPlayerId"; horizontalAlignment: Text.AlignHCenter }
}
