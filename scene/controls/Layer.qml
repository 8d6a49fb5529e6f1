// A see-through group as large as its parent.
import QtQuick

Item {
    anchors.fill: parent
}
