// The lucky dice: what each face wins, the die, and the offers to buy more rolls.
import QtQuick
import "../../controls"
import "../../controls/panels"
import "../../controls/rewards"
import "../../theme"

Panel {
    objectName: "luckyDicePanelParent"

    FullScreen {
        objectName: "Panel_LuckyDice"
        visible: true
        skyTop: Qt.darker(Theme.purple, 1.35)

        IconButton { objectName: "Button_Close"; x: 16; y: 17; picture: "icon_back" }

        Item {
            anchors.centerIn: parent
            width: parent.width
            height: 854

            Ribbon { x: 110; y: 84; width: 260; text: "Lucky Dice" }
            Label { objectName: "Text_RewardsTitle"; y: 154; width: parent.width; size: Theme.large; color: Theme.gold }
            Item {
                y: 192
                width: parent.width
                height: tiles.height

                Grid {
                    id: tiles

                    property int wonFace: 0

                    objectName: "Panel_Tiles"
                    x: 24
                    columns: 3
                    spacing: 12

                    Repeater {
                        model: 6

                        LuckyTile { required property int index; face: index + 1; won: face === tiles.wonFace }
                    }
                }
            }
            LuckyDie { objectName: "Panel_Rolling"; y: 420 }
            Well {
                objectName: "Panel_BuyMoreCenter"
                x: 60
                y: 440
                width: 360
                height: 236
                visible: false
                border { width: 2; color: Theme.gold }

                Picture { y: 14; width: parent.width; height: 76; picture: "logo_dice" }
                Product { y: 96; width: parent.width }
                Pitch { y: 128; width: parent.width }
                BuyButton { x: 80; y: 162; width: 200 }
            }
            Item {
                objectName: "Panel_FreeLuckyDiceRemainTimeCounterParent"
                y: 692
                width: parent.width
                visible: false

                Label { x: 48; width: 150; height: 52; color: Theme.mutedText; text: "Next free roll in" }
                Countdown { x: 206; textName: "Text_FreeLuckyDiceRemainTimeCounter" }
            }
            Well {
                objectName: "Panel_BuyMoreBottom"
                x: 24
                y: 758
                width: parent.width - 48
                height: 78
                border { width: 1; color: Theme.outline }

                Picture { x: 14; y: 14; size: 50; picture: "die_logo" }
                Product { x: 76; y: 12; width: 200; horizontalAlignment: Text.AlignLeft }
                Pitch { x: 76; y: 42; width: 200; horizontalAlignment: Text.AlignLeft }
                BuyButton { x: 288; y: 12; width: 132 }
            }
        }

        Template { objectName: "FlyingDice"; Picture { size: 140; sharpness: 2 } }
        LuckyReward { objectName: "Panel_Reward" }
        LitWallet {}
    }

    component Product: Label { objectName: "Text_Product"; size: Theme.large; text: "More Dices" }
    component Pitch: Label { size: Theme.small + 1; color: Theme.gold; text: "Each wins ten times as much" }
    // Usable once the store has priced the product.
    component BuyButton: Button { objectName: "Button_Buy"; enabled: false; text: "Buy" }
}
