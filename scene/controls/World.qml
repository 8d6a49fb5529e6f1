// Holds a board. The world is ten units tall, so on a tall screen it grows, and `ScreenAdaption` shrinks the board
// in it. It stops growing where the board would reach over the sides.
import QtQuick

Item {
    property real boardScale: 1

    anchors.centerIn: parent
    width: 480
    height: 854
    scale: Math.min(parent.height / height, parent.width / (width * boardScale))
}
