// This week in the user's league: its prizes and its end, the best players, and the user's own rank.
import QtQuick
import "../../controls"
import "../../controls/panels"
import "../../theme"

Popup {
    objectName: "leaderBoardPanel"
    cardName: "Panel_LeaderBoard"
    cardWidth: 448
    title: "Leaderboard"
    spacing: 10

    Well {
        objectName: "Panel_League"
        width: parent.width
        height: 128

        Picture { objectName: "Image_LeagueStar"; x: 10; y: 8; size: 64 }
        Label {
            objectName: "Text_LeagueName"
            x: 84
            y: 8
            width: 250
            height: 36
            size: Theme.title
            color: Theme.gold
            horizontalAlignment: Text.AlignLeft
        }
        Caption { objectName: "Text_EndsIn"; x: 84; y: 46; width: 256 }
        IconButton { objectName: "Button_LeagueInfo"; x: parent.width - 54; y: 18; size: 44; picture: "icon_info" }
        ButtonRow {
            objectName: "Panel_Prizes"
            x: 8
            y: 80
            width: parent.width - 16
            spacing: 6

            Prize { objectName: "First"; place: 0 }
            Prize { objectName: "Second"; place: 1 }
            Prize { objectName: "Third"; place: 2 }
        }
    }
    ButtonRow {
        objectName: "Panel_ToggleScrollViews"

        ListTab { id: globalTab; objectName: "Button_GlobalLeaderBoard"; captionName: "Text_Global"; caption: "Global" }
        ListTab {
            id: friendsTab
            objectName: "Button_FriendsLeaderBoard"
            captionName: "Text_Friends"
            caption: "Friends"
        }
    }
    Leaders {
        objectName: "leaderBoardGlobalListScrollView"
        visible: globalTab.checked
        noRecord: "Nobody has won yet this week.\nWin an online match to take the lead!"
    }
    Leaders {
        objectName: "leaderBoardFbFriendListScrollView"
        visible: friendsTab.checked
        noRecord: "None of your friends is ranked this week."
        otherwise: "Players signed in with a social network see how their friends are doing here."
    }
    CoinsRow {
        objectName: "ownRankDataBottomSidePanelRefInLeaderBoardPanel"
        x: 6
        width: parent.width - 12
        own: true
    }

    component Prize: Well {
        id: prize

        property int place

        width: parent.cell
        height: 40

        Rectangle { x: 5; y: 5; width: 30; height: 30; radius: 15; color: Theme.placeColors[prize.place] }
        Label { objectName: "Text_Rank"; x: 7; width: 26; height: parent.height; size: Theme.body - 2 }
        PrizeAmount { x: 38; width: Math.min(implicitWidth, prize.width - 70); size: Theme.body - 2 }
    }

    component Leaders: RankingList {
        height: 414

        Template {
            objectName: "Row"

            CoinsRow {
                nameY: 3
                nameHeight: 32

                Label {
                    objectName: "Text_WinGames"
                    x: 106
                    y: 34
                    width: 150
                    height: 20
                    size: Theme.small
                    color: Theme.mutedInk
                    horizontalAlignment: Text.AlignLeft
                }
            }
        }
    }
}
