// Another player of the match asks to be a game buddy. Closed without an answer, the request waits on their profile.
import QtQuick
import "../../controls"
import "../../controls/panels"
import "../../theme"

Panel {
    objectName: "addAsGameBuddyRequestPopUpPanelParent"
    scrim: Theme.thinScrim

    // The game puts this point on the sender's picture, and the card hangs from it towards the board.
    Item {
        id: anchor

        property int seat: 1
        readonly property bool upper: seat === 1 || seat === 2
        readonly property real reach: 50

        objectName: "Panel_PopUpOfAddGameBuddyRequest"

        Rectangle {
            objectName: "Image_ArrowForPlayer_" + anchor.seat
            x: -width / 2
            y: (anchor.upper ? anchor.reach : -anchor.reach) - height / 2
            width: 20
            height: 20
            rotation: 45
            antialiasing: true
            color: Theme.gold
        }
        Card {
            x: anchor.seat >= 2 ? 35 - width : -35
            y: anchor.upper ? anchor.reach : -anchor.reach - height
            width: 300
            height: content.height + 32
            radius: Theme.radius

            Column {
                id: content
                x: 16
                y: 16
                width: parent.width - 32
                spacing: Theme.gap

                Paragraph {
                    objectName: "Text_Message"
                    rightPadding: 38
                    maximumLineCount: 4
                    horizontalAlignment: Text.AlignLeft
                }
                ButtonRow {
                    Button {
                        objectName: "Button_Reject"
                        width: parent.cell
                        height: 46
                        text: "Reject"
                        color: Theme.red
                    }
                    Button { objectName: "Button_Accept"; width: parent.cell; height: 46; text: "Accept" }
                }
            }
            CloseButton { x: parent.width - 44; y: 10; size: 34 }
        }
    }
}
