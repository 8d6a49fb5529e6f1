// The main menu: the home screen between matches, and every choice made before one.
// Each group below has a source file of its name.
#pragma once

#include <optional>
#include <vector>

#include "lobby/leagues/ranking_list.h"
#include "lobby/menu/bet_stepper.h"
#include "lobby/menu/choices.h"
#include "platform/engine/manager.h"
#include "server/room_codes.h"

class MainMenuCanvas : public Manager<MainMenuCanvas> {
  // ---- Home ----
 public:
  static constexpr const char* PREFS_CURRENTTOKENTYPE = "current_token_type";

  MainMenuCanvas();

  void DoInviteButtonPlusIconAnimation(bool play);
  // Makes way for a match screen, and stops the menu's animations.
  void Hide();
  static void OpenInviteFriendPanelFromBottomBarButton();

  // A new guest account is being made, so the profile editor follows the sign-in.
  bool isShowEditProfilePanelAtFirstTimeGuestUserLogin = false;

 private:
  void Start() override;
  void Update(float seconds) override;
  void WritePreferenceDefaults();
  void HandleBackKey();

  const Node menu_ = Node::Root().Find("mainMenuCanvasParent");
  const Node inviteButtonPlusIcon = menu_.Find("Panel_BottomBar/Button_Invite/inviteButtonPlusIcon");

  // ---- Online terms ----
 public:
  // Marks the mode on every panel that offers it.
  void ChooseOnlineGamePlayMode(OnlineGamePlayMode mode);
  // A mode that has no toggle is passed over.
  void ShowOrHideModeToggles(int modeId, bool show);
  bool CoinsCoverTheBet() const;
  // The check before every request that stakes the entry bet. It tells the user what is missing.
  bool CheckConnectionAndCoins() const;

  // The entry bets of random and team rooms, and the prize factors; all from the game settings.
  std::vector<int> roomSelectionArray;
  float betWinValuePercentageOf2Player = 0;
  float betWinValuePercentageOf4Player = 0;
  // The entry bet of the next room, or of the one that the user is in.
  int selectedRoomAmount = 0;
  // The one that chose it, if any did.
  BetStepper* lastBetStepper = nullptr;

 private:
  void BindModeChoices();

  std::vector<ChoiceGroup> modeChoices_;

  // ---- Online choices ----
 public:
  // The first step of every online play button: true when a room is stored, which the server is then asked for.
  // Unless a match still runs in it, that room is given up and `playButton` runs again.
  bool AskForStoredRoom(Action playButton);
  // Empty when the request for the room came from no play button.
  Action TakePlayButtonThatAsked();

 private:
  void BindOnlineChoices();
  void OnlinePlayButton();
  void SetPlayerSelectionPanelData();
  void ChoosePlayerSize(int size);
  void ChooseColor(int colourIndex) const;
  void SelectRoom(int step);
  void ChooseTokenTypeForOnlineGamePlay(int style) const;
  void ShowOnlineTokenType() const;
  void PlayButton() const;

  const Node onlinePanel_ = Node::Root().Find("Panels/playerSelectionPanel");
  const Node onlineChoices_ = onlinePanel_.Find("Panel_PlayerSelectionFullScreen/Panel_PlayerSelectionContent");
  const ChoiceGroup onlineSizes_{onlineChoices_, {"Button_2Player", "Button_4Player"}};
  const ChoiceGroup onlineStyles_ = ChoiceGroup::OfTokenStyles(onlineChoices_.Find("Panel_SelectTokenType"));
  const ColourChoice colorSelectionPanelForOnline{onlineChoices_.Find("Panel_SelectColor")};
  BetStepper onlineBets_{
      onlinePanel_,
      onlineChoices_.Find("Panel_SelectRoom"),
      {"", "MainMenuCanvas", "SelectRoom",
       "roomSelectionArray Is Not Seted = roomSelectionArray.Length = 0 & STACK TRACE = ", "326", "337"}};
  Action playButtonThatAsked_;

  // ---- Private tables ----
 public:
  void PlayWithFriendsButton();

  std::vector<int> friendRoomSelectionArray;

 private:
  void BindPrivateTables();
  void BindCodeKeypad();
  void TeamUpPlayButton();
  void SetUpPlayWithFriendsPanel() const;
  void ChooseBetForPlayWithFriends(int step);
  void CreateTableForPlayWithFriends() const;
  void InputKeyFromCustomKeyBoard(int key) const;
  void JoinCreatedTable() const;

  const Node friendsCard_ = Node::Root().Find("Panels/playWithFriendsPanel/Panel_PlayWithFriends");
  const Node teamUpToggle_ = friendsCard_.Find("Panel_TeamUpModeToggleParent/Toggle_TeamUpMode");
  BetStepper friendBets_{
      friendsCard_.Parent(),
      friendsCard_.Find("Panel_SelectRoom"),
      {" Coin", "MainMenuCanvas", "ChooseBetForPlayWithFriends",
       "friendRoomSelectrionArray Is Not Seted = friendRoomSelectionArray.Length = 0 & STACK TRACE = ", "507", "507"}};
  const Node joinCard_ = Node::Root().Find("Panels/joinCreatedRoomPanel/Panel_JoinRoom");
  const Node enterRoomCodeForJoinRoomInputField = joinCard_.Find("InputField_RoomCode");

  // ---- Offline choices ----
 public:
  static void SelectDeselectOfflineTeamUpGamePlayMode(bool on);
  static void OfflinePlayButtonForComputerGamePlay();

 private:
  void BindOfflineChoices() const;
  static void SetPlayerSelectionPanelDataForOffline();
  static void OfflinePlayButtonForLocalGamePlay();
  static void DoToggleOfLocalAndComputerPlayModeForOffline(bool computer);
  static void ChoosePlayerSizeForOffline(int seats);
  static void ChooseColorForOffline(int colourIndex);
  static void ChooseOfflineGamePlayMode(int mode);
  static void ChooseTokenTypeForOfflineGamePlay(int style);
  static void PlayButtonForOffline();
  static void PlayButtonForTutorialGamePlay();

  // ---- Daily bonus ----
 public:
  void DoDailyBonusButtonAnimation(bool play);
  // Opens the chest on the granted coins.
  // For the answer to a claim: in the lobby the panel shows as it was at the claim, also where that answer was asked
  // for again at a sign-in, which found the panel closed or turned it to its countdown.
  void ShowDailyBonusPanelAsClaimed();
  void SetCoinAndDiamondAmountOnDailyBonusPanel(const std::string& coins);
  // The bonus that a video would double; nothing unless the open chest shows.
  static std::optional<int64_t> CoinsInOpenChest();
  static void ShowDoubledDailyBonus(int videoCoins);
  void EndDailyBonusClaimWithoutReward();
  void ResetDailyBonusPanelThings();
  // Turns, or stops, the rays behind a prize.
  void DoDailyBonusAndRewardsMagicChestBackChipAnimation(bool on, const Node& chip);

 private:
  void BindDailyBonus();
  void OpenDailyBonusPanel();
  void ClaimDailyBonus();
  void CollectDailyBonus();
  void ShowChest(bool open, const std::string& amount);

  // From the claim until the coins are collected. Meanwhile the panel cannot be closed.
  bool isDailyBonusClaimed = false;
  TaskHandle awaitedClaim_;

  // ---- Referral ----
 public:
  void SetOwnReferralCodeToTheReferAndEarnPanel(const std::string& code);
  void EnableDisableEnterRoomCodeButtonOnReferAndEarnPanel(bool on);
  void SetReferralCodeSenderAndReceiverCoinAmountToTheReferAndEarnPanel();
  // The reward for sharing the game's link on Facebook. The empty text withdraws the offer.
  void ShowShareLinkOffer(const std::string& description);
  void SetReferralBonusPanel(const std::string& amount, bool showMessage, const std::string& message);

 private:
  void BindReferral();
  void OpenInviteReferAndEarnPanelFromBottomBarPanel();
  void SubmitReferralCode();
  void ClaimReferralBonus();

  std::string ownReferralCode;

  // ---- Rate us ----
 public:
  void CheckAllowToShowRateUsDialogue();

 private:
  void BindRateUs();
  void WriteRateUsDefaults();
  void RateUsButtonOfRateUsDialoguePanel();

  // ---- Leaderboard ----
 public:
  // Each replaces its list.
  static void SetDataOnLeaderBoardGlobalListPanel(const std::vector<RankedPlayer>& players);
  static void SetFbFriendsListOnLeaderBoard(const std::vector<RankedPlayer>& friends);
  static void SetBottomSideOwnRankDataInLeaderBoardPanel(const std::string& rank, const std::string& coins);
  static void ClearLeaderBoardPanelGlobalListContent();
  static void ClearLeaderBoardPanelFbFriendsContent();

 private:
  void BindLeaderboard() const;
  static void DoToggleListInLeaderBoardPanel(int toggleIndex);

  static Node LeaderboardCard();
  static ChoiceGroup LeaderboardTabs();

  RankingList globalList_{LeaderboardCard().Find("leaderBoardGlobalListScrollView")};
  RankingList friendsList_{LeaderboardCard().Find("leaderBoardFbFriendListScrollView")};
};
