// The user's name and avatar.
import QtQuick
import "../../controls"
import "../../theme"

Popup {
    objectName: "editProfilePanelParent"
    cardName: "Panel_EditProfile"
    title: "Edit Profile"
    spacing: 8

    Caption { text: "Name" }
    InputField { objectName: "InputField_UserName"; placeholder: "Your name"; opacity: enabled ? 1 : 0.6 }
    // Keeps its room, so that the card stands still while the name is typed.
    Item {
        width: parent.width
        height: 20

        Caption { id: tooShort; objectName: "Text_Limitation"; visible: false; color: Theme.gold }
        Caption { objectName: "Text_FacebookUserNameNotification"; opacity: tooShort.visible ? 0 : 1; text: "Your name comes from your account" }
    }
    Caption { text: "Avatar" }
    Well {
        width: parent.width
        height: avatars.height + 16

        Grid {
            id: avatars
            objectName: "allProfileAvatarContentParent"
            anchors.centerIn: parent
            columns: 4

            Template {
                objectName: "Avatar"

                Tappable {
                    id: choice

                    property bool checked: false

                    width: 90
                    height: 88

                    Picture { objectName: "rotationChip"; anchors.centerIn: parent; visible: choice.checked; size: 88; picture: "ring"; tint: Theme.gold }
                    Avatar {
                        objectName: "Image_AvatarBack"
                        anchors.centerIn: parent
                        size: 74
                        pictureName: "RawImage_ProfileAvatar"
                        color: choice.checked || choice.containsPress ? Theme.gold : "white"
                    }
                    Rectangle {
                        x: 60
                        y: 58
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
    Button { objectName: "Button_Save"; x: (parent.width - width) / 2; width: 220; text: "Save" }
}
