// Coins, diamonds or both that the server has granted.
import QtQuick
import "../../controls"
import "../../controls/rewards"

RewardPopup {
    objectName: "rewardsCollectionPanelParent"
    cardName: "Panel_RewardCollection"

    Column {
        objectName: "Panel_CoinOrDiamondSingleReward"
        width: parent.width

        RewardStage { picture: diamond.visible ? "diamonds_large" : "coins_large" }
        RewardAmount {
            plateName: "Image_CoinOrDiamondAmountBack"
            textName: "Text_CoinOrDiamondAmount"

            Picture { id: diamond; objectName: "Image_Diamond"; x: 8; y: 8; size: 44; picture: "diamond" }
        }
    }
    Column {
        objectName: "Panel_CoinAndDiamondBothReward"
        width: parent.width
        spacing: 8

        RewardStage { picture: "chest_open" }
        RewardAmount { objectName: "Image_CoinAmountBack"; textName: "Text_CoinAmount" }
        RewardAmount {
            objectName: "Image_DiamondAmountBack"
            pictureName: "Image_Diamond"
            textName: "Text_DiamondAmount"
            picture: "diamond"
        }
    }
    Paragraph { objectName: "Text_CongratulationMessage"; maximumLineCount: 4 }
    Collect { objectName: "Button_CollectCoinRewards" }
    Collect { objectName: "Button_CollectDiamondRewards" }
    Collect { objectName: "Button_CollectBothRewards" }

    component Collect: MainButton { text: "Collect" }
}
