// The screen of an online match.
import QtQuick
import "../../controls"
import "../../social"
import "../../social/chat"
import "../pieces"

FullScreen {
    objectName: "gamePlayParent"

    MatchBoard {
        id: board

        card: OnlineCard {}

        BoostButton { y: board.barTop }
        VoiceButtons { x: parent.width - width - 10; y: board.barTop; size: 52; spacing: 8 }
        WaitingPanel {}
        RoomCodePanel {}
        Repeater { model: 4; SpeechBubble {} }
    }
    Layer {
        objectName: "Canvas_GamePlay"

        UpperBar { info { visible: false; picture: "emoji:🏆"; text: "" } }
        Layer {
            objectName: "FlyingGifts"

            Template { objectName: "cloneForTransferGiftToThePlayer"; Picture { size: 72; scale: 0.3 } }
        }
    }
}
