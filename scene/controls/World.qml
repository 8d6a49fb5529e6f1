// Holds a board. The world is always ten units tall, so on a tall screen it grows; `ScreenAdaption` fits the board.
import QtQuick

Item {
    anchors.centerIn: parent
    width: 480
    height: 854
    scale: parent.height / height
}
