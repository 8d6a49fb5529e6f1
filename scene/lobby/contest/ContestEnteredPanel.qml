// The server has accepted the user's number.
import QtQuick
import "../../controls"
import "../../controls/panels"
import "../../controls/rewards"
import "../../theme"

Dialogue {
    objectName: "shareAndEarnCashPaytmNumberSuccessfullySubmitedPanelParent"
    title: "Good Luck!"
    closeName: ""

    RewardStage { height: 170; picture: "emoji:🍀" }
    Paragraph { objectName: "Text_Message"; maximumLineCount: 8 }
    ButtonRow {
        Button { objectName: "Button_ContestWinners"; width: parent.cell; color: Theme.blue; text: "Winners" }
        Button { objectName: "Button_Close"; width: parent.cell; text: "Ok" }
    }
}
