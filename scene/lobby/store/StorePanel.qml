// Six offers of coins, six of diamonds, and free coins for a video.
import QtQuick
import "../../controls"
import "../../controls/inputs"
import "../../controls/panels"
import "../../controls/rewards"
import "../../theme"

Popup {
    id: popup

    objectName: "getMoreCoinsOrDiamondsPanel"
    cardName: "Panel_GetMoreCoinsOrDiamondsPanel"
    cardWidth: 440
    title: "Store"

    LitWallet { parent: popup }
    ButtonRow {
        Tab { objectName: "Button_GetCoins"; captionName: "Text_GetCoins"; caption: "Coins"; emblem: "coin" }
        Tab {
            objectName: "Button_GetDiamonds"
            captionName: "Text_GetDiamonds"
            caption: "Diamonds"
            emblem: "diamond"
        }
    }
    Shelf {
        objectName: "getMoreCoinsContentPanelListParentRef"

        Template { objectName: "Offer"; StoreOffer { kind: "coin"; amountName: "Text_NoOfCoins"; color: Theme.orange } }
    }
    Shelf {
        objectName: "getMoreDiamondsContentPanelListParentRef"
        visible: false

        Template {
            objectName: "Offer"

            StoreOffer { kind: "diamond"; amountName: "Text_NoOfDiamonds"; color: Theme.purple }
        }
    }
    Well {
        objectName: "Panel_BottomPanelWatchVideo"
        width: parent.width
        height: 76

        Item {
            objectName: "Image_CoinBackImage"

            Picture { x: 10; y: 10; size: 56; picture: "coins_small" }
            Caption { x: 76; y: 13; width: 160; text: "Free for a video" }
            Label {
                objectName: "Text_NoOfCoins"
                x: 76
                y: 34
                width: 160
                size: Theme.large
                color: Theme.gold
                horizontalAlignment: Text.AlignLeft
            }
        }
        Button {
            objectName: "Button_WatchVideo"
            anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
            width: 136
            color: Theme.blue
            picture: "icon_video"
            text: "Watch"
        }
    }
    Link {
        objectName: "Button_RestorePurchases"
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Restore purchases"
    }

    component Shelf: Grid {
        width: parent.width
        height: 342
        columns: 3
        spacing: 10
    }
}
