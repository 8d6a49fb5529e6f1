// Asks whether the game may use the microphone.
import QtQuick
import "../controls"
import "../theme"

Sheet {
    objectName: "MicrophoneSheet"
    title: "Allow Varnelo to use the microphone?"

    Picture { anchors.horizontalCenter: parent.horizontalCenter; picture: "icon_mic"; tint: Theme.blue; size: 64 }
    Paragraph {
        text: "It is for voice chat in online matches. Nobody hears you until you switch it on."
        color: Theme.mutedInk
    }
    ButtonRow {
        Button { objectName: "Button_Dismiss"; width: parent.cell; text: "Don't allow"; color: Theme.blue }
        Button { objectName: "Button_Allow"; width: parent.cell; text: "Allow" }
    }
}
