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

        Item {
            width: parent.width
            height: 40

            Picture { id: medal; size: 40 }
            Label {
                id: teamName
                objectName: "Text_TeamName"
                x: 46
                width: 110
                height: parent.height
                size: Theme.large
                horizontalAlignment: Text.AlignLeft
            }
            Row {
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                visible: prize.text !== ""
                spacing: 6

                Label { height: 24; text: "Your prize"; size: Theme.small; color: Theme.mutedText }
                Picture { size: 24; picture: "coin" }
                Label { id: prize; objectName: "Text_CoinAmount"; width: Math.min(implicitWidth, 110); height: 24; color: Theme.gold }
            }
        }
        ResultRow { objectName: "Panel_FirstPlayerWinInfo" }
        ResultRow { objectName: "Panel_SecondPlayerWinInfo" }
    }
}
