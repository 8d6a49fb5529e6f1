// The challenges that wait for an answer.
import QtQuick
import ".."
import "../../controls"
import "../../controls/panels"
import "../../theme"

Popup {
    objectName: "allRequestsForGamePlayPanel"
    cardName: "Panel_AllRequests"
    cardWidth: 448
    title: "Requests"

    Item {
        width: parent.width
        height: 44

        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            Label { text: "Waiting for you"; color: Theme.mutedText }
            Badge { textName: "howManyGamePlayRequestCountTextRef" }
        }
        Button {
            objectName: "Button_ClearAll"
            anchors.right: parent.right
            width: 120
            height: 44
            color: Theme.red
            text: "Clear All"
        }
    }
    PersonList {
        rowsName: "friendRequestContentParentRef"
        note: EmptyNote { objectName: "Text_NoPendigRequest"; picture: "emoji:📭"; text: "No pending requests." }

        Template {
            objectName: "friendRequestContentPanelRef"

            ChallengeCard { headingName: "Text_UserName" }
        }
    }
}
