// A caption over a row of options. Each option sets `width: parent.cell`.
import QtQuick
import "../../controls"

Column {
    property alias caption: caption.text
    default property alias options: row.data

    width: parent.width
    spacing: 4

    Caption { id: caption }
    ButtonRow { id: row }
}
