// The user has finished while the others may still play.
import QtQuick
import "../../controls"
import "../../theme"

ResultsPopup {
    objectName: "winnerPanelParent"
    cardName: "Panel_WinnerPanel"
    title: "You Win!"

    ResultRow { objectName: "Panel_SingleInfoPlayerWinPanel"; shines: true }
    Column {
        objectName: "Panel_TwoPlayerInfoWinPanel"
        width: parent.width
        spacing: 10

        ResultRow { objectName: "Panel_FirstPlayerWinInfo" }
        ResultRow { objectName: "Panel_SecondPlayerWinInfo"; shines: true }
    }
    ButtonRow {
        topPadding: 10

        Button { objectName: "Button_Close"; width: parent.cell; text: "Watch"; color: Theme.blue }
        Button { objectName: "Button_Home"; width: parent.cell; text: "Home" }
    }
}
