// The gifts that can be sent to the player whose gift box was tapped.
import QtQuick
import "../../controls"
import "../../controls/panels"
import "../../theme"

Popup {
    objectName: "giftPanel"
    title: "Send a Gift"

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10

        Avatar { size: 46 }
        Label { objectName: "Text_Receiver"; width: Math.min(implicitWidth, 310); height: 46; size: Theme.body + 2 }
    }
    PictureGrid { cellName: "Gift"; columns: 4 }
    Caption { horizontalAlignment: Text.AlignHCenter; text: "A gift is paid for in coins." }
}
