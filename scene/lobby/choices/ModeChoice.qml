// Classic or quick. All that keep this name show the one mode of the next online room.
import QtQuick
import "../../controls/inputs"

ChoiceRow {
    objectName: "Panel_SelectOnlineMode"
    caption: "Mode"

    Choice { objectName: "Toggle_Classic"; width: parent.cell; text: "Classic"; picture: "emoji:🎲" }
    Choice { objectName: "Toggle_Quick"; width: parent.cell; text: "Quick"; picture: "emoji:⚡" }
}
