// Asks for the number that a prize of the contest is paid to.
import QtQuick
import "../../controls"
import "../../controls/inputs"
import "../../controls/panels"

Popup {
    objectName: "enterPaytmMobileNumberPanelParent"
    cardWidth: 400
    title: "Almost There!"
    spacing: 18

    Picture { width: parent.width; height: 72; picture: "emoji:📱" }
    Paragraph { text: "Enter your Paytm mobile number, so that a prize can reach you." }
    InputField {
        objectName: "InputField_MobileNumber"
        placeholder: "Mobile number"
        maximumLength: 20
        inputMethodHints: Qt.ImhDialableCharactersOnly
        horizontalAlignment: TextInput.AlignHCenter
    }
    MainButton { objectName: "Button_Submit"; text: "Submit" }
}
