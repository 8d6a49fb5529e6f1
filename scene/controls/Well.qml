// A sunken area: a row of a list, or the ground of a group.
import QtQuick
import "../theme"

Rectangle {
    radius: Math.min(Theme.radius, height / 2)
    color: Theme.well
}
