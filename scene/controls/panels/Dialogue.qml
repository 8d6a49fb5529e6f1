// A small pop-up without a cross: one of its buttons is the way out.
import QtQuick

Popup {
    cardWidth: 400
    closable: false
    spacing: 20
}
