// Asks whether the game may show ads.
import QtQuick
import "../controls"
import "../theme"

Sheet {
    objectName: "ConsentSheet"
    title: "May we show you ads?"

    Paragraph {
        color: Theme.mutedInk
        text: "A short ad follows a match, and videos that you choose to watch earn free coins, diamonds and "
              + "match insurance. Nothing about you leaves this device for them."
    }
    ButtonRow {
        Button { objectName: "Button_Dismiss"; width: parent.cell; text: "Not now"; color: Theme.blue }
        Button { objectName: "Button_Allow"; width: parent.cell; text: "Allow ads" }
    }
}
