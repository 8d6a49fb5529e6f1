// The share-and-earn contest: a button for each share that it asks for.
import QtQuick
import "../../controls"
import "../../controls/panels"
import "../../controls/rewards"
import "../../theme"

Popup {
    objectName: "shareAndEarnPaytmCashPanelParent"
    title: "Share & Earn"

    RewardStage { height: 150; picture: "emoji:💸"; confetti: false; turns: false }
    Label { width: parent.width; size: Theme.large; color: Theme.gold; text: "Win cash every month!" }
    Paragraph { text: "Share the game in three WhatsApp groups, then enter your Paytm number." }
    ButtonRow {
        objectName: "Panel_Shares"

        Share { objectName: "Button_Share1"; caption: "Group 1" }
        Share { objectName: "Button_Share2"; caption: "Group 2" }
        Share { objectName: "Button_Share3"; caption: "Group 3" }
    }
    Paragraph { size: Theme.small; color: Theme.mutedText; text: "Take your time: a share counts after a few seconds." }
    Button {
        objectName: "Button_ContestWinners"
        width: parent.width
        color: Theme.blue
        picture: "emoji:🏆"
        text: "Winners"
    }

    // One that has counted takes no more taps.
    component Share: Button {
        id: share

        property alias caption: caption.text

        width: parent.cell
        height: 96
        color: Theme.red
        unusableColor: Theme.green

        Picture {
            objectName: "Image_ShareOrRight"
            x: (parent.width - width) / 2
            y: 14
            size: 38
            picture: share.enabled ? "icon_share" : "icon_check"
        }
        Label { id: caption; y: 58; width: parent.width; size: Theme.body - 2 }
    }
}
