// The two ways to insure a match.
import QtQuick
import "../../controls"
import "../../controls/panels"
import "../../controls/rewards"
import "../../theme"

Popup {
    id: popup

    objectName: "activateInsurancePanelParent"
    cardWidth: 400
    title: "Match Insurance"

    LitWallet { parent: popup }
    RewardStage { height: 170; picture: "shield"; confetti: false }
    Label { width: parent.width; size: Theme.title; color: Theme.gold; text: "Play with a safety net" }
    Paragraph { text: "If you finish this match without a prize, part of your entry comes back to you." }
    Button { objectName: "Button_WatchVideoAd"; width: parent.width; picture: "icon_video"; text: "Watch a video" }
    Caption { horizontalAlignment: Text.AlignHCenter; text: "or" }
    Button {
        objectName: "Button_SpendDiamond"
        width: parent.width
        color: Theme.purple

        Row {
            anchors.centerIn: parent
            spacing: 8

            Label { height: 30; size: Theme.large; text: "Pay" }
            Picture { size: 30; picture: "diamond" }
            Label { objectName: "Text_DiamondCount"; height: 30; size: Theme.large }
        }
    }
}
