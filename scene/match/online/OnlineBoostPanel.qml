import QtQuick
import "../../controls"
import "../pieces"

BoostPanel {
    objectName: "powerUpDicePanelParent"

    Caption { objectName: "Text_PerGameBoostInfo"; horizontalAlignment: Text.AlignHCenter }
}
