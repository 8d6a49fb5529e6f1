// Who won the contest's last draw.
import QtQuick
import "../../controls"
import "../../controls/panels"
import "../../social"
import "../../theme"
import "../leagues"

Popup {
    objectName: "shareAndEarnPaytmCashWinnerListPanelParent"
    cardWidth: 448
    title: "Winners"

    Label { objectName: "Text_MonthAndYear"; width: parent.width; size: Theme.large; color: Theme.gold }
    PersonList {
        id: winners
        objectName: "Winners"
        height: 392
        rowsName: "Rows"
        note: EmptyNote { visible: winners.empty; picture: "emoji:💸"; text: "No winners have been drawn yet." }

        Template {
            objectName: "Row"

            RankRow {
                Label {
                    objectName: "Text_WinPrice"
                    x: parent.width - 126
                    width: 112
                    height: parent.height
                    color: Theme.onlineInk
                    maximumLineCount: 1
                    horizontalAlignment: Text.AlignRight
                }
            }
        }
    }
}
