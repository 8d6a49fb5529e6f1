// The screens and panels of the game, the service that opens and closes them, and what every part of the lobby shares.
// Each group of operations has a source file of its name.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/manager.h"

struct ResultRow;

class PlayerManager;
struct RoomPlayers;

enum class Screen { Lobby, Online, Offline, Tutorial };

// What is special about a panel. The feature that owns the panel says so once, with `UIManager::SetPanelRules`.
struct PanelRules {
  // Runs when the panel has been opened.
  Action setUp;
  // Runs before the panel is closed, alone or with all the others.
  Action tearDown;
  // Runs after the panel was closed alone, but not when all panels are closed at once.
  Action closedAlone;
  // While this says no, only closing all panels closes it.
  std::function<bool()> mayClose;
  // While this says yes, the panel shows a reward that the player has not yet seen or collected: a prize handed over
  // closes only the panels above it.
  std::function<bool()> holdsResult;
  // For a panel that stays active while closed, and slides in (true) and out (false) instead.
  std::function<void(bool open)> slide;
  // The screens on which the back key does nothing while the panel is on top.
  std::vector<Screen> blocksBackKeyOn;
};

class UIManager : public Manager<UIManager> {
 public:
  UIManager();

  // ---- Screens ----
  const Node mainMenuCanvasParent = Node::Root().Find("mainMenuCanvasParent");
  const Node gamePlayParent = Node::Root().Find("gamePlayParent");
  const Node offlineGamePlayParent = Node::Root().Find("offlineGamePlayParent");
  const Node tutorialGamePlayParent = Node::Root().Find("tutorialGamePlayParent");
  const Node plainPanelWithLogo = Node::Root().Find("plainPanelWithLogo");
  const Node userUpperProfileInfoPanel = mainMenuCanvasParent.Find("userUpperProfileInfoPanel");

  Screen CurrentScreen() const;
  bool IsMatchScreenShowing() const { return gamePlayParent.IsActive() || offlineGamePlayParent.IsActive(); }

  // ---- Panels ----
  static Node PanelNamed(std::string_view name);

  const Node confirmationPanel = PanelNamed("confirmationPanel");
  const Node messageDialoguePanel = PanelNamed("messageDialoguePanel");
  const Node playerSelectionPanel = PanelNamed("playerSelectionPanel");
  const Node progressPanel = PanelNamed("progressPanel");
  const Node settingPanel = PanelNamed("settingPanel");
  const Node playerSelectionPanelForOffline = PanelNamed("playerSelectionPanelForOffline");
  const Node classicGamePlayModeRulesInfoPanelParent = PanelNamed("classicGamePlayModeRulesInfoPanelParent");
  const Node quickGamePlayModeRulesInfoPanelParent = PanelNamed("quickGamePlayModeRulesInfoPanelParent");

  // ---- Panel service ----
 public:
  void SetPanelRules(const Node& panel, PanelRules rules);
  void OpenPanel(const Node& panel);
  void CloseCurrentActivePanel();
  void CloseAllActivePanels();
  // Closes the panels from the top down to the first that holds a result, and leaves that one and those beneath it.
  void CloseAllAboveAResult();
  // Closes one panel wherever it lies on the stack, with its teardown and nothing else.
  void ClosePanel(const Node& panel);
  // Closes a panel that has lost its purpose, also from under one that has opened since.
  void ClosePanelIfOpen(const Node& panel);
  bool IsOnTop(const Node& panel) const;
  bool TopPanelBlocksBackKey(Screen screen) const;

  void MessageDialogue(const std::string& message);
  // Opens the message dialogue with a text.
  void ShowMessage(const std::string& message);
  // Closes the message dialogue, as its Ok would, when it still shows this message, which no longer holds.
  void WithdrawMessage(const std::string& message);
  // Runs once Ok has closed the dialogue. Opening the dialogue forgets earlier actions, so add one after that.
  void AddOkAction(Action action);

  void DoLoadingProgressAnimation(const std::string& message, bool spinning);
  // Opens the progress panel with a text and its spinner.
  void ShowProgress(const std::string& message);
  // Closes the progress panel if it is showing, also from under a panel that has opened since.
  void CloseProgress();
  // Empty while the progress panel is closed.
  std::string ProgressMessage() const;

 private:
  void Start() override;
  const PanelRules& RulesOf(const Node& panel) const;
  bool IsBannerWith(const Node& panel) const;
  void ResetMessageDialogue();
  void PressOk();

  std::vector<std::pair<Node, PanelRules>> panelRules_;
  std::vector<Action> okActions_;

  // ---- Long waits ----
 private:
  void BindLongWait();
  void AwaitLongWait();
  void EndLongWait();
  void ShowLongWait();
  void GoOnWithoutServer();

  const Node longWaitNote_ = progressPanel.Find("Panel_LongWait");
  TaskHandle longWait_;

  // ---- Shared services ----
 public:
  // The precondition of every online action.
  bool CheckIsUserConnectedToInternetAndServer(bool isAllowToShowDialogue);
  static void PrintCustomExceptionMessageForInformation(std::string_view fileName, std::string_view methodName,
                                                        std::string_view lineNumber, std::string_view reasonMessage);
  // 1234567 gives "1,234,567".
  static std::string PutCommaIntoString(int64_t amount);
  static std::string PutCommaIntoString(std::string_view stringToPutComma);
  // 1234567 gives "1.23M".
  static std::string FormatPriceValue(int64_t num);
  static const char* GetOnlineGamePlayName(int mode);
  void DisplayOwnCoinAndDiamondValueInTheWholeGame();
  void SetUserProfileData();
  static void ShowContentAsPerDeviceItsAndroidOrIos(const Node& content);

  // The match on the board was brought back by the server, until it is reset. Diagnostic reports say so.
  bool isComeFromThePreviousRoom = false;

 private:
  const std::vector<Node> coinTexts_ = Node::Root().FindAll("Text_UserCoin");
  const std::vector<Node> diamondTexts_ = Node::Root().FindAll("Text_UserDiamonds");

  // ---- Confirmation ----
 public:
  static constexpr const char* PREFS_CHECK_PLAY_GAME_TUTORIAL = "check_play_game_tutorial";

  // What the back key does on every match screen.
  void HandleBackKeyInMatch(bool mayAskToLeave = true);
  void BackToTheMainMenu();
  // Ends the offline match or the tutorial, if one is showing.
  void EndPlayOnThisDevice();
  void BackToTheHomeFromTutorial();
  // Hides and resets the offline match, and tells the server that the user is at home.
  void EndOfflineMatch();
  // Rebuilds the lobby. The ads call it once the interstitial of `BackToTheMainMenu` is out of the way.
  void InterstitialCloseBackButtonOfflineGamePlayClose();

 private:
  void BindConfirmation();
  void AskForConfirmation();
  void UserConfirmation(bool confirm);
  void QuitGame();
  void LeaveMatch();
  static void EndOnlineMatch();
  void EndTutorial();
  void ShowLobby();

  const Node confirmationMessageTitleTextRef = confirmationPanel.Find("Panel_PanelImage/Text_Title");
  const Node confirmationMessageTextRef = confirmationPanel.Find("Panel_PanelImage/Text_Message");

  // ---- Account ----
 public:
  void GuestLogin();
  // The precondition of every sign-in; when it does not hold the user is told why.
  bool CheckMaySignIn();
  void LogOut(const std::string& authToken);
  // Closes every panel, and takes all that belongs to the account out of the lobby.
  void ClearAccountFromLobby();
  void LoginChangePopUpOpen() const { panelLoginChange.SetActive(true); }
  // Actions for `AddOkAction`.
  void SessionExpiredListenerForMessageDialogueOkButton();
  void RoomNotFoundListenerForMessageDialogueOkButton();
  void RetryForConnectionForFirstTimeListenerForMessageDialogueOkButton();

  const Node loginPanel = PanelNamed("loginPanel");
  const Node loginPopUpPanelForGuestUserLogin = PanelNamed("loginPopUpPanelForGuestUserLogin");
  const Node panelLoginChange = Node::Root().Find("panelLoginChange");
  const Node privacyPolicyAgreementToggleButton = loginPanel.Find("Toggle_PrivacyPolicy");

 private:
  void BindAccountPanels();
  void BindSignInButtons();
  void BindDeletion();
  void SetUpLoginPanel();
  void SetUpSettingPanel();
  void AppleLogin();
  void LogOutToLoginPanel();
  void ConfirmationPanelOfDeleteAccount(bool flag);
  void ActionPanelOfDeleteAccount(bool flag);
  static void DeleteAccount();

  const Node deleteAccountConfirmationPanel = PanelNamed("deleteAccountConfirmationPanel");
  const Node deleteAccountActionPanel = PanelNamed("deleteAccountActionPanel");
  const Node accountButtons_ = settingPanel.Find("Panel_Setting/LoginParent");

  // ---- Bonuses and free coins ----
 public:
  const Node dailyBonusButtonParentOnMainMenu = mainMenuCanvasParent.Find("dailyBonusButtonParentOnMainMenu");
  const Node luckyDiceButtonParentOnMainMenu = mainMenuCanvasParent.Find("luckyDiceButtonParentOnMainMenu");
  const Node dailyBonusPanelParent = PanelNamed("dailyBonusPanelParent");
  const Node luckyDicePanelParent = PanelNamed("luckyDicePanelParent");
  const Node referAndEarnPanelParent = PanelNamed("referAndEarnPanelParent");
  const Node submitReferralCodePanelParent = PanelNamed("submitReferralCodePanelParent");
  const Node referralBonusPanelParent = PanelNamed("referralBonusPanelParent");
  const Node rateUsDialoguePanel = PanelNamed("rateUsDialoguePanel");

  // Has the daily-bonus panel show its countdown, or offer the claim.
  void DecideFreeCoinsAvailableOrNot();

  double freeRewardCoinsRemainCounterSeconds = 0;

 private:
  void Update(float seconds) override { FreeCoinsTimerController(seconds); }
  void FreeCoinsTimerController(float seconds);

  const Node freeCoinsCountdownText_ = dailyBonusPanelParent.Find(
      "Panel_DailyBonus/Panel_FreeCoinsRemainTimeCounterParent/Text_FreeCoinsRemainTimeCounter");
  // ---- Friends ----
 public:
  const Node inviteFriendsPanelParent = PanelNamed("inviteFriendsPanelParent");
  const Node allRequestsForGamePlayPanel = PanelNamed("allRequestsForGamePlayPanel");
  const Node addAsGameBuddyRequestPopUpPanelParent = PanelNamed("addAsGameBuddyRequestPopUpPanelParent");
  const Node becomeGameBuddyPopUpPanelParent = PanelNamed("becomeGameBuddyPopUpPanelParent");
  const Node removeGameBuddyConfirmationDialogueRef = PanelNamed("removeGameBuddyConfirmationDialogueRef");

  // ---- Leagues, the contest and the profile editor ----
 public:
  const Node leaderBoardPanel = PanelNamed("leaderBoardPanel");
  const Node leagueInfoPanelParent = PanelNamed("leagueInfoPanelParent");
  const Node leagueWinnerBonusPanelParent = PanelNamed("leagueWinnerBonusPanelParent");
  const Node shareAndEarnPaytmCashPanelParent = PanelNamed("shareAndEarnPaytmCashPanelParent");
  const Node enterPaytmMobileNumberPanelParent = PanelNamed("enterPaytmMobileNumberPanelParent");
  const Node shareAndEarnCashPaytmNumberSuccessfullySubmitedPanelParent =
      PanelNamed("shareAndEarnCashPaytmNumberSuccessfullySubmitedPanelParent");
  const Node shareAndEarnPaytmCashWinnerListPanelParent = PanelNamed("shareAndEarnPaytmCashWinnerListPanelParent");
  const Node editProfilePanelParent = PanelNamed("editProfilePanelParent");

  // ---- Player profile ----
 public:
  static constexpr int kOwnProfile = -1;

  // For a seat of the online match, or for `kOwnProfile`.
  void ShowPlayerProfileDataOnPanel(int playerId);

  const Node playerProfileInfoPanel = PanelNamed("playerProfileInfoPanel");

 private:
  void BindPlayerProfile();
  void ShowOwnProfile() const;
  // False when nobody has the seat.
  bool ShowSeatProfile(PlayerManager& seat) const;
  void PerformBlockUnblockButtonThings(PlayerManager& seat) const;
  void BlockUnblockPerticularUser(PlayerManager& seat, bool isBlockOrUnblock) const;
  void TakeDecisionForGameBuddyButtonInProfileInfoPanel(PlayerManager& seat, const RoomPlayers& playerData) const;

  const Node profileCard_ = playerProfileInfoPanel.Find("Panel_ProfileInfo");
  const Node blockToggle_ = profileCard_.Find("Toggle_BlockUnBlock");
  const Node addAsGameBuddyToggleButton = profileCard_.Find("addAsGameBuddyToggleButton");
  const Node acceptRejectButtonsPanelRefOfTheProfilePanel =
      profileCard_.Find("acceptRejectButtonsPanelRefOfTheProfilePanel");

  // ---- Online match ----
 public:
  const Node roomInfoPanel = PanelNamed("roomInfoPanel");
  const Node powerUpDicePanelParent = PanelNamed("powerUpDicePanelParent");
  // These two lie on the match screen, not on the stack.
  const Node waitingForPlayerPanel = gamePlayParent.Find("BoardParent/waitingForPlayerPanel");
  const Node createdTableRoomCodePanel = gamePlayParent.Find("BoardParent/createdTableRoomCodePanel");

  // ---- Private tables and team-up ----
 public:
  const Node playWithFriendsPanel = PanelNamed("playWithFriendsPanel");
  const Node joinCreatedRoomPanel = PanelNamed("joinCreatedRoomPanel");
  const Node teamUpSelectionPanelParent = PanelNamed("teamUpSelectionPanelParent");
  const Node teamUpMatchingInvitePanelParent = PanelNamed("teamUpMatchingInvitePanelParent");

  // ---- Results ----
 public:
  const Node winnerPanelParent = PanelNamed("winnerPanelParent");
  const Node gameOverPanelParent = PanelNamed("gameOverPanelParent");
  const Node gameOverTeamUpModePanelParent = PanelNamed("gameOverTeamUpModePanelParent");

  // Each of these fills its panel, closes all others, opens it and starts its effects.
  // Everyone who has finished so far, in order; the user is the last.
  void ShowWinnerPanel(const std::vector<ResultRow>& finishers);
  void ShowGameOverPanel(const std::vector<ResultRow>& ranking, bool celebrate);
  void ShowTeamUpGameOverPanel(const std::vector<ResultRow>& players, const std::string& winnerTeamId);

 private:
  void BindResults();
  static void SetUserProfileDataToWinnerPanel(const Node& winInfoSetParent, const ResultRow& player, size_t rank);
  void SetUserProfileDataToGameOverPanel(size_t childIndex, const ResultRow& player);
  void SetUserProfileDataToTeamUpModeGameOverPanel(size_t parentIndex, size_t childIndex, const ResultRow& player);
  void DoWinnerPlayerBackChipAnimation(bool flag, const Node& backGroundRotationChip = {});
  void LeaveResults();

  TaskHandle chipSpin_;

  // ---- Store ----
 public:
  const Node getMoreCoinsOrDiamondsPanel = PanelNamed("getMoreCoinsOrDiamondsPanel");

  // The store button, and every wallet pill with a plus.
  void EnableStoreEntries(bool enabled) const;
  void DrawUIOfGetMoreCoinsInPanel(int index, const std::string& amount, const std::string& price,
                                   const std::string& productId) const;
  void DrawUIOfGetMoreDiamondsInPanel(int index, const std::string& amount, const std::string& price,
                                      const std::string& productId) const;
  void ShowStoreVideoReward(int coins) const;

 private:
  void BindStore();
  void AddStoreEntry(const Node& button, int tab);
  void OfferStoreVideo() const;
  void DoToggleListInGetMoreCoinsOrDiamondsPanel(int tab) const;

  const Node storeCard_ = getMoreCoinsOrDiamondsPanel.Find("Panel_GetMoreCoinsOrDiamondsPanel");
  const Node getMoreCoinsContentPanelListParentRef = storeCard_.Find("getMoreCoinsContentPanelListParentRef");
  const Node getMoreDiamondsContentPanelListParentRef = storeCard_.Find("getMoreDiamondsContentPanelListParentRef");
  const Node watchVideoButtonRef = storeCard_.Find("Panel_BottomPanelWatchVideo/Button_WatchVideo");
  std::vector<Node> storeEntries_;

  // ---- Rewards collection ----
 public:
  const Node rewardsCollectionPanelParent = PanelNamed("rewardsCollectionPanelParent");

  void SetRewardsCollectionOnPanel(const std::string& rewardsCoins, const std::string& rewardsDiamond,
                                   bool isCoinAndDiamondBothRewarded, bool isCoinRewarded, const std::string& message);
  // Opens the panel with one reward: coins, or else diamonds.
  void ShowReward(bool coins, const std::string& amount, const std::string& message);

 private:
  struct Grant {
    std::string coins;
    std::string diamonds;
    bool isBoth;
    bool isCoins;
    std::string message;
    // The account signed in when it came, which alone is shown it.
    std::string userId;
  };

  void BindRewardsCollection();
  void FillRewardsCollectionPanel(const Grant& grant);
  void FillWithNextGrant();
  // In the frame after, when the panel that stood in the way has closed.
  void OfferNextGrantSoon();
  void OfferNextGrant();
  void CollectCoinRewards();
  void CollectDiamondRewards();
  void CollectCoinAndDiamondBothReward();
  void FlyReward(bool coins, const Node& picture);

  const Node rewardCard_ = rewardsCollectionPanelParent.Find("Panel_RewardCollection");
  const Node singleReward_ = rewardCard_.Find("Panel_CoinOrDiamondSingleReward");
  const Node bothRewards_ = rewardCard_.Find("Panel_CoinAndDiamondBothReward");
  // Those that came while another was on offer, in the order they came; forgotten with their account's session.
  std::deque<Grant> waitingGrants_;
};
