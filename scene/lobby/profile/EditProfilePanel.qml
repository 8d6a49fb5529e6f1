// The user's name and avatar.
import QtQuick
import "../../controls"
import "../../controls/inputs"
import "../../controls/panels"
import "../../theme"

Popup {
    objectName: "editProfilePanelParent"
    cardName: "Panel_EditProfile"
    title: "Edit Profile"
    spacing: 8

    Caption { text: "Name" }
    // Takes twenty letters, and is wide enough for twenty of the widest kind.
    InputField {
        objectName: "InputField_UserName"
        maximumLength: 20
        leftPadding: 14
        rightPadding: 14
        placeholder: "Your name"
        opacity: enabled ? 1 : 0.6
        font.pixelSize: Theme.body
    }
    // Keeps its room, so that the card stands still while the name is typed.
    Item {
        width: parent.width
        height: 20

        Caption { id: tooShort; objectName: "Text_Limitation"; visible: false; color: Theme.gold }
        Caption {
            objectName: "Text_FacebookUserNameNotification"
            opacity: tooShort.visible ? 0 : 1
            text: "Your name comes from your account"
        }
    }
    Caption { text: "Avatar" }
    Well {
        width: parent.width
        height: avatars.height + 16

        Grid {
            id: avatars
            objectName: "allProfileAvatarContentParent"
            anchors.centerIn: parent
            columns: 5

            Template {
                objectName: "Avatar"

                Tappable {
                    id: choice

                    property bool checked: false

                    width: 73
                    height: 76

                    Picture {
                        objectName: "rotationChip"
                        anchors.centerIn: parent
                        visible: choice.checked
                        size: 74
                        picture: "ring"
                        tint: Theme.gold
                    }
                    Avatar {
                        objectName: "Image_AvatarBack"
                        anchors.centerIn: parent
                        size: 62
                        pictureName: "RawImage_ProfileAvatar"
                        color: choice.checked || choice.containsPress ? Theme.gold : "white"
                    }
                    Rectangle {
                        x: 45
                        y: 48
                        width: 28
                        height: 28
                        radius: 14
                        visible: choice.checked
                        color: Theme.green
                        border { width: 2; color: "white" }

                        Picture { anchors.centerIn: parent; size: 16; picture: "icon_check" }
                    }
                }
            }
        }
    }
    Item { width: 1; height: 2 }
    MainButton { objectName: "Button_Save"; text: "Save" }
}
