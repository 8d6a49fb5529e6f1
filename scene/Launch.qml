// What the window shows while the scene is being made. The splash then takes over, with the same picture.
import "lobby"

LogoCover {
    readonly property string title: "Varnelo"
}
