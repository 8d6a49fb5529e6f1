// The rules of classic or of quick mode, a picture and a sentence each.
import QtQuick
import "../controls/panels"

Popup {
    id: panel

    property bool quick: false

    objectName: quick ? "quickGamePlayModeRulesInfoPanelParent" : "classicGamePlayModeRulesInfoPanelParent"
    title: quick ? "Quick Rules" : "Classic Rules"
    spacing: 8

    Fact { picture: "die_6"; text: "A 6 brings a token out and rolls again. Three 6s in a row lose the turn." }
    Fact { picture: "token_round_red"; text: "Land on a rival to send it back to its yard, and roll again." }
    Fact { picture: "star"; text: "Stars and start squares are safe: no token is captured there." }
    Fact {
        picture: panel.quick ? "icon_lock" : "die_3"
        text: panel.quick ? "Your home column is locked until you capture a token. Until then you go round again."
                          : "A token needs the exact number to reach home, and earns another roll there."
    }
    Fact {
        picture: "crown"
        text: panel.quick ? "The first to bring one token home wins." : "The first to bring all four tokens home wins."
    }
}
