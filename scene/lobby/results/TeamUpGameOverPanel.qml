// The two sides of a team-up match, the winners first.
import QtQuick
import "../../controls"
import "../../theme"

ResultsPopup {
    objectName: "gameOverTeamUpModePanelParent"

    Team { objectName: "Panel_WinnerTeam"; medal: "medal_1"; tint: Theme.gold }
    Team { objectName: "Panel_OtherTeam"; medal: "medal_2"; tint: Theme.text }
    ButtonRow {
        topPadding: 10

        Button { objectName: "Button_Home"; width: parent.cell; text: "Home" }
    }

    component Team: Column {
        property alias medal: medal.picture
        property alias tint: teamName.color

        width: parent.width
        spacing: 6

        // The first team holds the user's prize whichever side the user is on, so it stands above the team's name.
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: prize.text !== ""
            spacing: 8

            Label { height: 30; text: "Your prize"; color: Theme.mutedText }
            Picture { size: 30; picture: "coin" }
            Label {
                id: prize
                objectName: "Text_CoinAmount"
                width: Math.min(implicitWidth, 220)
                height: 30
                size: Theme.large
                color: Theme.gold
            }
        }
        Row {
            spacing: 6

            Picture { id: medal; size: 40 }
            Label {
                id: teamName
                objectName: "Text_TeamName"
                width: 300
                height: 40
                size: Theme.large
                horizontalAlignment: Text.AlignLeft
            }
        }
        ResultRow { objectName: "Panel_FirstPlayerWinInfo" }
        ResultRow { objectName: "Panel_SecondPlayerWinInfo" }
    }
}
