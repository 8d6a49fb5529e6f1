// The digits of a room's or a team's code.
import QtQuick
import "../../controls/inputs"

InputField {
    maximumLength: 10
    validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
    inputMethodHints: Qt.ImhDigitsOnly
    horizontalAlignment: TextInput.AlignHCenter
}
