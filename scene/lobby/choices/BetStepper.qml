// The entry bet between a minus and a plus, and what it can win.
import QtQuick
import "../../controls"
import "../../theme"

Item {
    id: stepper

    property bool showsPrize: false

    objectName: "Panel_SelectRoom"
    width: parent.width
    height: showsPrize ? 104 : 82

    Step { objectName: "Button_Decrement"; picture: "icon_minus" }
    Step { objectName: "Button_Increment"; anchors.right: parent.right; picture: "icon_plus" }

    Rectangle {
        anchors { fill: parent; leftMargin: 66; rightMargin: 66 }
        radius: Theme.radius
        color: Theme.cream

        Column {
            anchors.centerIn: parent

            Amount { visible: stepper.showsPrize; caption: "Win"; name: "Text_WinAmount"; size: Theme.huge }
            Amount {
                inline: stepper.showsPrize
                caption: "Entry"
                name: "Text_EntryAmount"
                size: inline ? Theme.body : Theme.huge - 4
            }
        }
    }

    component Step: IconButton {
        anchors.verticalCenter: parent.verticalCenter
        size: 54
        color: Theme.orange
    }

    component Amount: Grid {
        id: amount

        property bool inline: false
        property alias caption: caption.text
        property alias name: value.objectName
        property alias size: value.size

        anchors.horizontalCenter: parent.horizontalCenter
        columns: inline ? 2 : 1
        columnSpacing: 6
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter

        Label { id: caption; size: Theme.small + 1; color: Theme.mutedInk }
        Row {
            spacing: 6

            Picture { anchors.verticalCenter: parent.verticalCenter; size: value.size; picture: "coin" }
            Label { id: value; width: Math.min(implicitWidth, amount.inline ? 150 : 190); color: Theme.ink }
        }
    }
}
