// The microphone and the speaker of voice chat. One that is switched on is green.
import QtQuick
import "../controls"
import "../theme"

Row {
    id: row

    property real size: 44

    component Toggle: IconButton {
        color: picture.endsWith("_off") ? Theme.blue : Theme.green
    }

    objectName: "VoiceButtons"
    spacing: 6

    Toggle { objectName: "Button_Mute"; size: row.size; picture: "icon_mic_off" }
    Toggle { objectName: "Button_Volume"; size: row.size; picture: "icon_speaker_off" }
}
