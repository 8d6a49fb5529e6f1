import QtQuick
import "../../controls/panels"

Question {
    objectName: "confirmationPanel"
}
