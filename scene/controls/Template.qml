// Holds one item that `Node::Clone` makes copies of. It never shows itself.
import QtQuick

Item {
    default property Component component

    visible: false
}
