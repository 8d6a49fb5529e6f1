/*
 * Carries an insured online match from the choice of table to its payout. PlayWithInsuraneButton
 * copies the chosen table into the tempInsurance fields, a video or diamonds pay for the
 * insurance, and PlayOnlineGameWithInsurance puts the table back and asks the server for the join.
 * That step also stores the insurance type in the preferences, where JoinAnswered reads it to
 * settle the payment. KeepInsurancePayout later turns the stored type into a due, from which the
 * payout is claimed.
 */
#include "lobby/store/game_play_insurance_manager.h"

#include <utility>

#include "lobby/menu/main_menu_canvas.h"
#include "lobby/panels/ui_manager.h"
#include "lobby/rewards/position_animation.h"
#include "lobby/sound_manager.h"
#include "lobby/store/admob_manager.h"
#include "match/online/board_manager.h"
#include "platform/log.h"
#include "platform/services/preferences.h"
#include "server/dues.h"
#include "server/multi_player_manager.h"
#include "server/plugin_wrapper.h"

namespace {

constexpr double kSecondsToPayout = 1;
constexpr int kColours = 4;
// The keys of a remembered table: those of "request_join".
constexpr const char* kRoomSize = "room_size";
constexpr const char* kRoomCoin = "room_coin";
constexpr const char* kTokenColour = "user_token_color";
constexpr const char* kMode = "game_mode";

}  // namespace

GamePlayInsuranceManager::GamePlayInsuranceManager()
    : activateInsurancePanelParent(UIManager::PanelNamed("activateInsurancePanelParent")),
      insuranceRewardPanelParent(UIManager::PanelNamed("insuranceRewardPanelParent")) {
  UIManager& ui = *UIManager::instance;
  // Written only when nothing is stored, so a type left by an earlier run survives and its payout
  // can still be kept.
  Preferences::instance->SetIntIfAbsent(PREFS_CURRENT_INSURANCE_TYPE, static_cast<int>(InsuranceType::NO_INSURANCE));
  ui.SetPanelRules(insuranceRewardPanelParent, {.blocksBackKeyOn = {Screen::Lobby}});
  ui.playerSelectionPanel.Find("Panel_PlayerSelectionFullScreen/Button_PlayWithInsurance").BindTap([this] {
    PlayWithInsuraneButton();
  });
  watchVideoAdButtonRef.BindTap([] { AdmobManager::instance->ShowRewardVideoAdFromActivateInsurancePanel(); });
  spendDiamondButtonRef.BindTap([this] { SpendDiamondAndGetInsurance(); });
  claimInsuranceRewardButtonRef.BindTap([this] { CollectInsuranceReward(); });
}

void GamePlayInsuranceManager::SetCurrentInsuranceTypeIntoPrefs(InsuranceType type) {
  Log::Debug("Insurance type = ", type);
  Preferences::instance->SetInt(PREFS_CURRENT_INSURANCE_TYPE, static_cast<int>(type));
}

int GamePlayInsuranceManager::GetCurrentInsuranceTypeFromPrefs() {
  return Preferences::instance->GetInt(PREFS_CURRENT_INSURANCE_TYPE);
}

void GamePlayInsuranceManager::SetSpendDiamondCountForInsurance(int diamonds) {
  spendDiamondForInsuranceCount = diamonds;
  spendDiamondCountText.SetText(ToText(diamonds));
}

// AdmobManager turns both buttons off while an insurance video shows, so diamonds cannot be spent
// on the same table meanwhile.
void GamePlayInsuranceManager::EnableButtons(bool enabled) const {
  watchVideoAdButtonRef.SetInteractable(enabled);
  spendDiamondButtonRef.SetInteractable(enabled);
}

void GamePlayInsuranceManager::PlayWithInsuraneButton() {
  if (!MainMenuCanvas::instance->CheckConnectionAndCoins()) return;
  // The join uses this copy, not what the managers hold by then, because their selection may have
  // changed while the panel or a video was open.
  tempInsuranceGamePlayPlayerSize = BoardManager::instance->playerSize;
  tempInsuranceGamePlaySelectedRoomAmount = MainMenuCanvas::instance->selectedRoomAmount;
  tempInsuranceGamePlayBoardSpriteIndex = BoardManager::instance->boardSpriteIndex;
  tempInsuranceGamePlayOnlineGamePlayMode = MultiPlayerManager::instance->onlineGamePlayMode;
  UIManager::instance->OpenPanel(activateInsurancePanelParent);
  EnableButtons(true);
}

void GamePlayInsuranceManager::SpendDiamondAndGetInsurance() {
  if (!UIManager::instance->CheckIsUserConnectedToInternetAndServer(true)) return;
  // A balance equal to the price is enough. Nothing is taken here; PlayOnlineGameWithInsurance
  // makes the deduction.
  if (MultiPlayerManager::instance->myData.Diamonds() < spendDiamondForInsuranceCount) {
    return PluginWrapper::instance->ShowToast("Insufficiant Diamonds");
  }
  PlayOnlineGameWithInsurance(InsuranceType::DIAMOND_INSURANCE);
}

// AdmobManager puts this into the due of an insurance video and later gives it back to
// RememberTable. Both must agree on the keys and the meaning of the values, also for dues already
// on the disk.
Json GamePlayInsuranceManager::RememberedTable() const {
  return {{kRoomSize, tempInsuranceGamePlayPlayerSize},
          {kRoomCoin, tempInsuranceGamePlaySelectedRoomAmount},
          {kTokenColour, tempInsuranceGamePlayBoardSpriteIndex},
          {kMode, tempInsuranceGamePlayOnlineGamePlayMode}};
}

void GamePlayInsuranceManager::RememberTable(const Json& table) {
  const int size = table[kRoomSize].Int();
  const int colour = table[kTokenColour].Int();
  const int mode = table[kMode].Int();
  // Everything is checked before the first field is written, so a rejected table leaves the
  // earlier one whole. Colours run from 0 to 3, and the mode must be in range because it is cast
  // to the enum below.
  if ((size != 2 && size != 4) || colour < 0 || colour >= kColours || mode < 0 ||
      mode > static_cast<int>(OnlineGamePlayMode::MASTER_MODE)) {
    return Log::Error("A kept table that the game does not have was passed over: ", table.Dump());
  }
  tempInsuranceGamePlayPlayerSize = size;
  tempInsuranceGamePlaySelectedRoomAmount = table[kRoomCoin].Int();
  tempInsuranceGamePlayBoardSpriteIndex = colour;
  tempInsuranceGamePlayOnlineGamePlayMode = OnlineGamePlayMode{mode};
}

void GamePlayInsuranceManager::PlayOnlineGameWithInsurance(InsuranceType type) {
  UIManager& ui = *UIManager::instance;
  MultiPlayerManager& server = *MultiPlayerManager::instance;
  if (!ui.CheckIsUserConnectedToInternetAndServer(true)) return;
  // Must be stored before the join is requested, since JoinAnswered reads it to tell whether a
  // video paid.
  SetCurrentInsuranceTypeIntoPrefs(type);
  // Shows the price as paid at once: 50 diamonds at a price of 10 become 40 in myData, in the
  // preferences and on the screen.
  if (type == InsuranceType::DIAMOND_INSURANCE) {
    // Only until the server's next balances, or the refusal of the join.
    server.myData.userDiamonds = ToText(server.myData.Diamonds() - spendDiamondForInsuranceCount);
    server.SetMyDataIntoPrefs();
    ui.DisplayOwnCoinAndDiamondValueInTheWholeGame();
    // Keeps the amount actually taken, so a refund stays right even if
    // SetSpendDiamondCountForInsurance changes the price before the answer comes.
    diamondsTakenForTheJoin_ = spendDiamondForInsuranceCount;
  }

  // RequestForGameJoin takes no arguments, so the table has to be back in these members before the
  // call.
  BoardManager::instance->playerSize = tempInsuranceGamePlayPlayerSize;
  MainMenuCanvas::instance->selectedRoomAmount = tempInsuranceGamePlaySelectedRoomAmount;
  BoardManager::instance->boardSpriteIndex = tempInsuranceGamePlayBoardSpriteIndex;
  server.onlineGamePlayMode = tempInsuranceGamePlayOnlineGamePlayMode;
  if (server.RequestForGameJoin()) ui.ShowProgress("Joining...");
}

// Settles what was paid for the join, whichever way it was paid. A video's due is answered on
// acceptance and refusal alike, while diamonds come back only on refusal.
void GamePlayInsuranceManager::JoinAnswered(bool isAccepted) {
  if (GetCurrentInsuranceTypeFromPrefs() == static_cast<int>(InsuranceType::ADS_INSURANCE)) {
    AdmobManager::Answered(Json::Object(), VideoOrigin::Insurance);
  }
  // Reading and clearing in one step lets a refund happen once: after 10 were taken, the first
  // refusal adds 10 and a second finds 0.
  const int taken = std::exchange(diamondsTakenForTheJoin_, 0);
  if (isAccepted || taken == 0) return;
  MultiPlayerManager& server = *MultiPlayerManager::instance;
  server.myData.userDiamonds = ToText(server.myData.Diamonds() + taken);
  server.SetMyDataIntoPrefs();
  UIManager::instance->DisplayOwnCoinAndDiamondValueInTheWholeGame();
}

// Keeps the payout as a due first, then claims after a short delay. The owner may be another
// account than the one signed in; its due is then stored under its own id, and the check below,
// which looks at USER_ID, does not count it.
void GamePlayInsuranceManager::StartCoroutineForRequestInsuranceReward(const std::string& owner) {
  MultiPlayerManager& server = *MultiPlayerManager::instance;
  if (!KeepInsurancePayout(owner)) {
    // Without a kept due, one is made up for this single request and not added to Dues. The
    // capture refers to the manager itself, not to the local name, so it stays valid after this
    // method returns.
    tasks.After(kSecondsToPayout, [&server] {
      server.RequestInsuranceReward(Due{.kind = DueKind::InsurancePayout, .userId = server.USER_ID});
    });
    return;
  }
  // Also a payout kept when results were left for another room.
  if (Dues::instance->Of(server.USER_ID, DueKind::InsurancePayout).empty()) return;
  tasks.After(kSecondsToPayout, [&server] { server.RequestInsuranceRewards(); });
}

// Returns true both when no insurance is stored and when its due was added, and false only when
// adding failed. The caller therefore cannot take true as a sign that there is a payout, and looks
// into Dues for that.
bool GamePlayInsuranceManager::KeepInsurancePayout(const std::string& owner) {
  const int type = GetCurrentInsuranceTypeFromPrefs();
  if (type == static_cast<int>(InsuranceType::NO_INSURANCE)) return true;
  Log::Debug("INSURANCE AVAILABLE IN PREFS SO REQUEST INSURANCE REWARDS FROM HERE WHEN BACK TO THE MAIN MENU");
  // An empty owner stands for the account of the moment.
  const std::string userId = owner.empty() ? MultiPlayerManager::instance->USER_ID : owner;
  // From now on the due holds the payout, so that neither a new table choice nor another return loses or repeats it.
  if (!Dues::instance->Add(DueKind::InsurancePayout, userId, {{"insurance_type", type}})) {
    Log::Error("The insurance payout could not be kept, so it is asked for only once");
    return false;
  }
  // Cleared only after the due was added; in the other order, a stop between the two steps would
  // lose the payout. A second call then finds NO_INSURANCE and adds no second due.
  SetCurrentInsuranceTypeIntoPrefs(InsuranceType::NO_INSURANCE);
  return true;
}

void GamePlayInsuranceManager::SetInsuranceRewardPanelData(const std::string& coinValue) const {
  insuranceRewardCoinTextRef.SetText(coinValue + " Coins");
  claimInsuranceRewardButtonRef.SetInteractable(true);
  UIManager::instance->OpenPanel(insuranceRewardPanelParent);
  SoundManager::instance->PlaySound(SoundManager::dailyBonus);
}

void GamePlayInsuranceManager::CollectInsuranceReward() {
  // Turned off before the animation starts, so a second tap cannot start it again;
  // SetInsuranceRewardPanelData turns it on for the next payout. No balance is changed here.
  claimInsuranceRewardButtonRef.SetInteractable(false);
  const Vec2 pile = insuranceRewardPanelParent.Find("Panel_InsuranceRewardsPanel/Image_Coins").WorldPosition();
  tasks.Start(PositionAnimation::instance->DoGetCoinOrDiamondRewardsAnimation(true, pile));
}
