// The screen of a match on this device.
import QtQuick
import "../controls"
import "../match/pieces"
import "../theme"

FullScreen {
    objectName: "offlineGamePlayParent"

    MatchBoard {
        id: board

        card: SeatCard {
            id: seat

            arrowClip: "OfflineGamePlayTurnIndicatorArrow"
            names: SeatName { objectName: "Text_ComputerName" }

            IconButton {
                objectName: "Button_RemovePlayerFromBoard"
                x: seat.across(-4, width)
                y: -4
                size: 30
                iconSize: 16
                color: Theme.red
                picture: "icon_close"
            }
        }

        BoostButton { y: board.barTop }
    }
    UpperBar {}
}
