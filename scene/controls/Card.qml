// The blue plate with a gold rim that every pop-up stands on.
import QtQuick
import "../theme"

Plate {
    radius: Theme.cardRadius
    rim: 3
    rimColor: Theme.gold
    topColor: Theme.cardTop
    bottomColor: Theme.cardBottom
}
