import QtQuick
import "../../controls/panels"

Question {
    objectName: "deleteAccountConfirmationPanel"
    title: "Delete Account?"
    text: "Do you want to delete your account and all that belongs to it?"
}
