import QtQuick
import "../../controls"
import "../../controls/inputs"
import "../../controls/panels"

Popup {
    objectName: "submitReferralCodePanelParent"
    cardName: "Panel_JoinUsingReferralCode"
    cardWidth: 400
    title: "Referral Code"
    spacing: 18

    Paragraph { text: "Type the code that a friend sent you" }
    InputField {
        objectName: "InputField_EnterReferralCode"
        placeholder: "Enter code"
        maximumLength: 32
        horizontalAlignment: TextInput.AlignHCenter
    }
    MainButton { objectName: "Button_Submit"; text: "Submit" }
}
