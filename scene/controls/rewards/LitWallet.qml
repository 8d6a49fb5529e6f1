// The wallet as a panel shows it: over the header's own, which the panel dims.
import QtQuick
import "../../theme"

Row {
    x: 196
    y: 25
    spacing: 6

    Lit { WalletPill { plus: false } }
    Lit { WalletPill { plus: false; diamonds: true } }

    component Lit: Rectangle {
        width: childrenRect.width
        height: childrenRect.height
        radius: height / 2
        color: Theme.cardTop
    }
}
