import QtQuick
import "../pieces"

ValuePicker {
    objectName: "tokenMovablePossibilitiesOptionsDicesParentPanelOfOnlineGamePlay"
}
