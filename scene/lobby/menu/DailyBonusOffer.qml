// The way to the daily bonus. The chest rattles while it can be claimed.
import QtQuick
import "../../controls"
import "../../controls/rewards"

Offer {
    id: offer

    property real angle: 0

    objectName: "dailyBonusButtonParentOnMainMenu"
    buttonName: "Button_DailyBonus"
    text: "Daily Bonus"
    picture: "chest_closed"
    icon.rotation: angle

    Rattle on angle { objectName: "DailyBonusBoxButtonAnimation"; running: offer.ready && offer.visible && !offer.resting }

    Badge { objectName: "Image_Sign"; x: parent.width / 2 + 12; y: -3; visible: offer.ready; text: "!" }
}
