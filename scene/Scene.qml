// The one scene of the game, from the back to the front.
import QtQuick
import "controls"
import "lobby"
import "lobby/account"
import "lobby/bonuses"
import "lobby/choices"
import "lobby/contest"
import "lobby/leagues"
import "lobby/menu"
import "lobby/panels"
import "lobby/profile"
import "lobby/results"
import "lobby/rewards"
import "lobby/store"
import "lobby/tables"
import "match"
import "match/online"
import "match/pieces"
import "offline"
import "platform"
import "server"
import "social"
import "social/chat"
import "social/friends"

Item {
    readonly property var sortingLayers: [
        "TSL_1", "TSL_2", "TSL_3", "TSL_4", "TSL_5", "TSL_6", "TSL_7", "TSL_8", "TSL_9", "HighestLayer"
    ]

    objectName: "Scene"

    MainMenu { covered: (login.visible && login.isDrawn) || cover.visible || splash.visible }
    OnlineMatch {}
    OfflineScreen {}
    TutorialScreen {}
    BoardEffects {}
    LogoCover { id: cover; objectName: "plainPanelWithLogo" }
    // Below the panels, because its sign-in opens some.
    LoginChangePopUp {}

    // Everything that goes on the panel stack, which decides their order.
    Layer {
        objectName: "Panels"

        ConfirmationPanel {}
        MessageDialoguePanel {}
        PlayerSelectionPanel {}
        PlayWithFriendsPanel {}
        JoinRoomPanel {}
        TeamUpSelectionPanel {}
        TeamInvitePanel {}
        ProgressPanel {}
        RoomInfoPanel {}
        OnlineBoostPanel {}
        OnlineValuePicker {}
        RewardsCollectionPanel {}
        StorePanel {}
        DailyVideosPanel {}
        InsurancePanel {}
        InsuranceRewardPanel {}
        SettingPanel {}
        DailyBonusPanel {}
        LuckyDicePanel {}
        BoughtRollsPopup {}
        ReferAndEarnPanel {}
        SubmitReferralCodePanel {}
        ReferralBonusPanel {}
        RateUsPanel {}
        LeaderboardPanel {}
        LeagueInfoPanel {}
        LeaguePrizePanel {}
        ContestPanel {}
        WalletNumberPanel {}
        ContestEnteredPanel {}
        ContestWinnersPanel {}
        CountryPanel {}
        EditProfilePanel {}
        OfflineSelectionPanel {}
        OfflineRoomInfoPanel {}
        RemovePlayerPanel {}
        BoostPanel { objectName: "powerUpDicePanelParentForOfflineGamePlay" }
        ValuePicker { objectName: "tokenMovablePossibilitiesOptionsDicesParentPanelOfOfflineGamePlay" }
        RulesPanel {}
        RulesPanel { quick: true }
        WinnerPanel {}
        GameOverPanel {}
        TeamUpGameOverPanel {}
        LoginPanel { id: login }
        GuestPopUp {}
        InviteFriendsPanel {}
        RemoveBuddyPanel {}
        RequestsPanel {}
        PlayerProfilePanel {}
        ChatPanel { objectName: "globalChatPanel"; sheetName: "PanelGlobalChat" }
        UnreadMessagesPanel {}
        MatchFriendsPanel {}
        DeleteAccountConfirmationPanel {}
        DeleteAccountActionPanel {}
        ChatPanel {
            objectName: "chatPanelParent"
            sheetName: "PanelGameplayChat"
            title: "Table Chat"
            picture: "avatar:💬:#C9E4FF"
            sheetHeight: 440
        }
        EmojiPanel {}
        GiftPanel {}
        BuddyRequestPanel {}
        NewBuddyPanel {}
    }

    // What shows above the panels without being on the stack.
    Layer {
        objectName: "Overlays"

        RewardBursts {}
        FriendPopUps {}
        AdBreak {}
        GateDialogue {}
    }

    Splash { id: splash }

    // The platform's own.
    Layer {
        objectName: "Sheets"

        PurchaseSheet {}
        HouseAd {}
        ConsentSheet {}
        AccountSheet {}

        ShareSheet {}
        MicrophoneSheet {}
    }
    Toast {}
}
