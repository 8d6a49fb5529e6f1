// A scrolling column of rows in a well. Its child is the `Template` of a row.
import QtQuick
import "../controls"

Well {
    property alias rowsName: column.objectName
    readonly property bool empty: column.children.length < 2
    // What lies over the rows: the note of an empty list.
    property alias note: middle.data
    default property alias rowTemplate: column.data

    width: parent.width
    height: 432

    ScrollList {
        anchors { fill: parent; topMargin: 6; bottomMargin: 6 }

        Column { id: column; x: 6; width: parent.width - 12; spacing: 6 }
    }
    Column { id: middle; anchors.centerIn: parent; width: parent.width - 48 }
}
