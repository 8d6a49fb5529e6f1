// The finishing order of a match.
import QtQuick
import "../../controls"

ResultsPopup {
    objectName: "gameOverPanelParent"

    ResultRow { objectName: "Panel_FirstPlayerWinInfo"; rank: 1; shines: true }
    ResultRow { objectName: "Panel_SecondPlayerWinInfo"; rank: 2 }
    ResultRow { objectName: "Panel_ThirdPlayerWinInfo"; rank: 3 }
    ResultRow { objectName: "Panel_FourthPlayerWinInfo"; rank: 4 }
    ButtonRow {
        topPadding: 10

        Button { objectName: "Button_Home"; width: parent.cell; text: "Home" }
    }
}
