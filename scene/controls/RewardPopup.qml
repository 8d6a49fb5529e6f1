// A pop-up that hands something over. The wallet stays lit above it, where the header has it, to take the reward.
// It usually holds a RewardStage, a RewardAmount and a button that collects.
import QtQuick

Popup {
    id: popup

    title: "Congratulations!"
    cardWidth: 400
    closable: false

    LitWallet { parent: popup }
}
