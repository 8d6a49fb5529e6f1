// A pop-up that hands something over. The wallet stays lit above it, where the header has it, to take the reward.
// It usually holds a RewardStage, a RewardAmount and a button that collects.
import QtQuick
import "../../theme"
import "../panels"

Dialogue {
    id: popup

    title: "Congratulations!"
    spacing: Theme.gap

    LitWallet { parent: popup }
}
