import QtQuick
import "../../controls"

Question {
    objectName: "confirmationPanel"
}
