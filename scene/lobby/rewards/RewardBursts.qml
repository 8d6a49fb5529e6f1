// The layer in which coins and diamonds fly to the wallet.
import QtQuick
import "../../controls"

Layer {
    objectName: "RewardBursts"

    Template { objectName: "coinImage"; Picture { size: 44; picture: "coin" } }
    Template { objectName: "coinGivingParticleEffect"; RewardBurst { picture: "coin" } }
    Template { objectName: "DiamondGivingParticleEffect"; RewardBurst { picture: "diamond" } }
}
