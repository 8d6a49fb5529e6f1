// What the three results panels share. They have no cross: their buttons say where they lead.
import QtQuick
import "../../controls"
import "../../controls/panels"

Popup {
    id: popup

    cardName: "Panel_GameOverPanel"
    title: "Game Over"
    closable: false
    spacing: 10

    Picture { objectName: "Image_UpperTitle"; width: parent.width; height: 72; picture: "emoji:🏆" }
    Fireworks { parent: popup }
}
