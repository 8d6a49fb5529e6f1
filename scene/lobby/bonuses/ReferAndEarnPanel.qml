import QtQuick
import "../../controls"
import "../../controls/panels"
import "../../theme"

Popup {
    objectName: "referAndEarnPanelParent"
    cardName: "Panel_ReferAndEarn"
    title: "Refer & Earn"

    Picture { width: parent.width; height: 110; picture: "coins_large" }
    Paragraph { objectName: "Text_ShareCodeInfoTexts" }
    CodePlate { objectName: "Image_ReferralCodeBack"; textName: "Text_ReferralCode" }
    Button { objectName: "Button_ShareReferralCode"; width: parent.width; picture: "icon_share"; text: "Share Code" }
    Rule {}
    Paragraph { objectName: "Text_JoinUsingCodeInfoTexts" }
    Button { objectName: "Button_EnterReferralCode"; width: parent.width; color: Theme.orange; text: "Enter Code" }
    Rule {}
    Caption { text: "Share the game" }
    Paragraph {
        objectName: "Text_ShareLinkOffer"
        visible: false
        size: Theme.small + 1
        color: Theme.gold
        maximumLineCount: 3
    }
    ButtonRow {
        Way { objectName: "Button_ShareGame"; text: "Link" }
        Way { objectName: "Button_ShareFacebook"; text: "Facebook" }
        Way { objectName: "Button_ShareMessenger"; text: "Messenger" }
    }

    component Rule: Rectangle { width: parent.width; height: 1; color: Theme.outline }
    component Way: Button { width: parent.cell; height: 44; color: Theme.blue }
}
