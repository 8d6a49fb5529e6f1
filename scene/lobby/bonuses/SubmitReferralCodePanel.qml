import QtQuick
import "../../controls"

Popup {
    objectName: "submitReferralCodePanelParent"
    cardName: "Panel_JoinUsingReferralCode"
    cardWidth: 390
    title: "Referral Code"
    spacing: 18

    Paragraph { text: "Type the code that a friend sent you" }
    InputField {
        objectName: "InputField_EnterReferralCode"
        placeholder: "Enter code"
        maximumLength: 32
        horizontalAlignment: TextInput.AlignHCenter
    }
    Button { objectName: "Button_Submit"; anchors.horizontalCenter: parent.horizontalCenter; text: "Submit" }
}
