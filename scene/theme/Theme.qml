// Every colour and type size of the game.
pragma Singleton
import QtQuick

QtObject {
    readonly property string font: "Quicksand"
    readonly property int small: 14
    readonly property int body: 18
    readonly property int large: 22
    readonly property int title: 26
    readonly property int huge: 34

    readonly property color skyTop: "#1C4FB8"
    readonly property color skyBottom: "#0B1F5C"
    readonly property color cardTop: "#2563D6"
    readonly property color cardBottom: "#143A94"
    readonly property color well: "#700A1E5A"  // a sunken area on a card or the sky
    readonly property color outline: "#40FFFFFF"
    readonly property color scrim: "#C0040C28"
    readonly property color thinScrim: "#60040C28"  // leaves the board readable
    readonly property color shadow: "#50000000"
    readonly property color cream: "#FFF6DC"
    readonly property color sheet: "#F4F6FB"  // the ground of the platform's sheets
    readonly property color toast: "#EE20242E"
    readonly property color frameTop: "#16307A"  // around the board
    readonly property color frameBottom: "#081748"

    readonly property color text: "#FFFFFF"
    readonly property color mutedText: "#AFC8FF"
    readonly property color dimTab: "#7488A3"  // the caption of a tab that is not chosen
    readonly property color dimLeagueTab: "#79A9F1"
    readonly property color ink: "#00374E"  // text on cream or white
    readonly property color mutedInk: "#6A6A6A"
    readonly property color onlineInk: "#2EA700"
    readonly property color offlineInk: "#974500"

    readonly property color red: "#E5393B"
    readonly property color yellow: "#F6B50E"
    readonly property color green: "#2EAD4B"
    readonly property color blue: "#2B8CF0"
    readonly property color orange: "#F59E0B"
    readonly property color purple: "#8B5CF6"
    readonly property color gold: "#FFD23F"
    readonly property color quiet: "#3A5CBE"  // a choice that is not chosen
    readonly property color unusable: "#6C7BA3"

    // The turn ring with plenty of time, and with little.
    readonly property color calm: "#5CF07A"
    readonly property color urgent: "#FF5A52"

    // Gold, silver and bronze, dark enough for white digits.
    readonly property var placeColors: ["#E89B00", "#8A9BB8", "#C0703A"]
    // By colour index.
    readonly property var seatColors: [red, yellow, green, blue]
    readonly property var seatColorNames: ["red", "yellow", "green", "blue"]

    readonly property int radius: 16
    readonly property int cardRadius: 26
    readonly property int gap: 14
}
