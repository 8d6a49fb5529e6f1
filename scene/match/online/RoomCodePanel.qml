// The lobby of a private room: its code over the board, and a button to invite a friend at each empty seat.
import QtQuick
import "../../controls"
import "../../controls/panels"
import "../../theme"

Layer {
    id: lobby

    // A team room has no owner: it starts when it is full.
    property bool teamUp: false

    component Invite: Button {
        width: 146
        height: 58
        color: Theme.blue
        picture: "icon_add_friend"
        text: "Invite"
    }

    objectName: "createdTableRoomCodePanel"
    visible: false

    Layer {
        objectName: "Panel_TableCode"

        Invite { objectName: "Button_InvitePlayerAt_1"; x: 12; y: 112 }
        Invite { objectName: "Button_InvitePlayerAt_2"; x: 322; y: 112 }
        Invite { objectName: "Button_InvitePlayerAt_3"; x: 322; y: 675 }
        Rectangle { anchors.centerIn: parent; width: 466; height: 466; radius: 14; color: Theme.thinScrim }
        Card {
            anchors.centerIn: parent
            width: 360
            height: column.height + 44

            Column {
                id: column
                x: 22
                y: 22
                width: 316
                spacing: Theme.gap

                Label { width: parent.width; size: Theme.large; text: "Room Code" }
                CodePlate { objectName: "Image_RoomCodeBack"; textName: "Text_RoomCode"; text: "- - - - -" }
                ButtonRow {
                    Button {
                        objectName: "Button_Share"
                        width: parent.cell
                        height: 46
                        color: Theme.blue
                        picture: "icon_share"
                        text: "Share"
                    }
                    Button {
                        objectName: "Button_ShareOnWhatsApp"
                        width: parent.cell
                        height: 46
                        picture: "icon_chat"
                        text: "WhatsApp"
                    }
                }
                Button {
                    objectName: "Button_StartGame"
                    width: parent.width
                    visible: false
                    enabled: false
                    color: Theme.orange
                    text: "Start"

                    Picture {
                        objectName: "Image_DisableButtonImage"
                        x: 16
                        y: 13
                        size: 24
                        opacity: 0.6
                        picture: "icon_lock"
                    }
                }
                Paragraph {
                    objectName: "Text_WaitingMsg"
                    visible: false
                    color: Theme.mutedText
                    text: lobby.teamUp ? "The game starts with four players" : "Waiting for the owner to start"
                }
            }
        }
    }
}
