// The one button that ends a pop-up, in the middle of its card.
import QtQuick

Button {
    x: (parent.width - width) / 2
    width: 250
}
