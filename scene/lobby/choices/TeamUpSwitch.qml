// Whether four play as two teams.
import QtQuick
import "../../controls/inputs"

Column {
    objectName: "Panel_TeamUpModeToggleParent"
    width: parent.width

    Switch { objectName: "Toggle_TeamUpMode"; picture: "emoji:🤝"; text: "Team Up, 2 vs 2" }
}
