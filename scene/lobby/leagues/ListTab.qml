// A tab over a list. Its page shows while it is checked.
import QtQuick
import "../../controls"
import "../../theme"

Choice {
    width: parent.cell
    height: 48
    color: checked ? Theme.green : Theme.skyBottom
    textColor: checked ? Theme.text : "#79A9F1"
}
