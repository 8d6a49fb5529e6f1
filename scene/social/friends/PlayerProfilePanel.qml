// One player's public data: the user's own with the ways to edit it, or another's with block and the buddy choices.
import QtQuick
import "../../controls"
import "../../controls/panels"
import "../../theme"

Popup {
    objectName: "playerProfileInfoPanel"
    cardName: "Panel_ProfileInfo"
    title: "Profile"
    spacing: 10

    Item {
        width: parent.width
        height: 104

        Avatar { objectName: "Image_ProfileBack"; size: 100; pictureName: "RawImage_Profile"; color: Theme.gold }
        Picture {
            objectName: "Image_UserLevelBackImage"
            x: 66
            y: 62
            size: 46
            picture: "star"
            tint: Theme.orange

            Label { objectName: "Text_Level"; anchors { fill: parent; margins: 11; topMargin: 14 } size: Theme.small }
        }
        // A long name takes a second line before it shrinks.
        Label {
            objectName: "Text_UserName"
            x: 120
            y: 2
            width: parent.width - x - (editProfile.visible ? 46 : 0)
            height: 50
            size: Theme.title
            fontSizeMode: Text.Fit
            wrapMode: Text.Wrap
            maximumLineCount: 2
            lineHeight: 0.9
            horizontalAlignment: Text.AlignLeft
        }
        Edit { id: editProfile; objectName: "Button_EditProfile"; y: 6 }
        Item {
            objectName: "Image_CountryDetailParent"
            x: 120
            y: 54
            width: parent.width - x
            height: 40

            Picture { objectName: "Image_CountryFlag"; y: 3; size: 34 }
            Label {
                objectName: "Text_CountryName"
                anchors { fill: parent; leftMargin: 42; rightMargin: 46 }
                color: Theme.mutedText
                horizontalAlignment: Text.AlignLeft
            }
            Edit { objectName: "Button_EditCountryDetails" }
        }
    }
    Well {
        objectName: "Panel_LeagueInfo"
        width: parent.width
        height: progress.visible ? 88 : 48

        Label { objectName: "Text_LeagueName"; width: parent.width; height: 48; color: Theme.gold }
        Item {
            id: progress
            objectName: "Image_LeagueProgressbar"
            x: 12
            y: 36
            width: parent.width - 28
            height: 46

            Bar { objectName: "Image_ProgressbarFill"; x: 60; y: 14; width: parent.width - x }
            Picture {
                objectName: "Image_LeagueStar"
                size: 46

                Badge { textName: "Text_LeagueLevel"; x: 26; y: 22; color: Theme.skyBottom }
            }
        }
    }
    Grid {
        width: parent.width
        columns: 2
        spacing: 10

        Figure {
            objectName: "Image_TotalCoinsBackImage"
            valueName: "Text_TotalCoins"
            caption: "Coins"
            picture: "coin"
        }
        Figure {
            objectName: "Image_TotalWinsBackImage"
            valueName: "Text_TotalWins"
            caption: "Games Won"
            picture: "emoji:🏆"
        }
        Figure {
            objectName: "Image_Total2PlayerWinsBackImage"
            valueName: "Text_Total2PlayerWins"
            caption: "2 Player Wins"
            picture: "emoji:✌️"
        }
        Figure {
            objectName: "Image_Total4PlayerWinsBackImage"
            valueName: "Text_Total4PlayerWins"
            caption: "4 Player Wins"
            picture: "crown"
        }
    }
    Well {
        objectName: "acceptRejectButtonsPanelRefOfTheProfilePanel"
        width: parent.width
        height: 64

        Paragraph {
            x: 14
            width: 140
            height: parent.height
            size: Theme.small + 1
            horizontalAlignment: Text.AlignLeft
            text: "Wants to be your game buddy"
        }
        Button { objectName: "Button_Accept"; x: 166; y: 10; width: 96; height: 46; text: "Accept" }
        Button { objectName: "Button_Reject"; x: 270; y: 10; width: 96; height: 46; text: "Reject"; color: Theme.red }
    }
    ButtonRow {
        height: visibleChildren.length > 0 ? 52 : 0

        Toggle {
            objectName: "Toggle_BlockUnBlock"
            textName: "Text_BlockUnblock"
            color: checked ? Theme.quiet : Theme.red
            picture: "icon_block"
        }
        Toggle {
            objectName: "addAsGameBuddyToggleButton"
            textName: "Text_GameBuddyButtonText"
            picture: "icon_add_friend"
        }
    }
    Row {
        objectName: "Image_AppVersionBackImage"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 5

        Label { size: Theme.small - 1; color: Theme.mutedText; text: "Version" }
        Label {
            objectName: "Text_AppVersion"
            width: Math.min(implicitWidth, 200)
            size: Theme.small - 1
            color: Theme.mutedText
        }
    }

    component Edit: IconButton {
        anchors.right: parent.right
        size: 40
        picture: "icon_edit"
    }

    component Toggle: Button {
        property bool checked: false

        width: parent.cell
        height: 52
        textSize: Theme.body
        onClicked: checked = !checked
    }

    component Figure: Well {
        property alias valueName: value.objectName
        property alias caption: caption.text
        property alias picture: icon.picture

        width: (parent.width - parent.spacing) / 2
        height: 62

        Picture { id: icon; x: 10; y: 14; size: 34 }
        Caption { id: caption; x: 52; y: 8; width: parent.width - 60; size: Theme.small - 1 }
        Label {
            id: value
            x: 52
            y: 26
            width: parent.width - 60
            height: 28
            size: Theme.body + 2
            horizontalAlignment: Text.AlignLeft
        }
    }
}
