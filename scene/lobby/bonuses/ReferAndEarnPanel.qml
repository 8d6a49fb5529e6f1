import QtQuick
import "../../controls"
import "../../theme"

Popup {
    objectName: "referAndEarnPanelParent"
    cardName: "Panel_ReferAndEarn"
    title: "Refer & Earn"

    Picture { width: parent.width; height: 110; picture: "coins_large" }
    Paragraph { objectName: "Text_ShareCodeInfoTexts" }
    Rectangle {
        objectName: "Image_ReferralCodeBack"
        width: parent.width
        height: 80
        radius: Theme.radius
        color: Theme.cream

        Label { y: 6; width: parent.width; size: Theme.small; color: Theme.mutedInk; text: "Your code" }
        Label {
            objectName: "Text_ReferralCode"
            anchors { fill: parent; topMargin: 20; leftMargin: 12; rightMargin: 12 }
            size: Theme.huge
            color: Theme.ink
            font.letterSpacing: 3
        }
    }
    Button { objectName: "Button_ShareReferralCode"; width: parent.width; picture: "icon_share"; text: "Share Code" }
    Rule {}
    Paragraph { objectName: "Text_JoinUsingCodeInfoTexts" }
    Button { objectName: "Button_EnterReferralCode"; width: parent.width; color: Theme.orange; text: "Enter Code" }
    Rule {}
    Caption { text: "Share the game" }
    Paragraph { objectName: "Text_ShareLinkOffer"; visible: false; size: Theme.small + 1; color: Theme.gold; maximumLineCount: 3 }
    ButtonRow {
        Way { objectName: "Button_ShareGame"; text: "Link" }
        Way { objectName: "Button_ShareFacebook"; text: "Facebook" }
        Way { objectName: "Button_ShareMessenger"; text: "Messenger" }
    }

    component Rule: Rectangle { width: parent.width; height: 1; color: Theme.outline }
    component Way: Button { width: parent.cell; height: 44; color: Theme.blue }
}
