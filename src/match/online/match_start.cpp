// GamePlayManager: the waiting screen, a private room's lobby, the room's prizes and the countdown to the first turn.
#include "lobby/menu/main_menu_canvas.h"
#include "lobby/panels/ui_manager.h"
#include "lobby/share_manager.h"
#include "lobby/sound_manager.h"
#include "match/online/boost_dice_manager.h"
#include "match/online/game_play_manager.h"
#include "platform/log.h"
#include "server/multi_player_manager.h"
#include "social/chat/chat_manager.h"

namespace {

constexpr int kCountdownSeconds = 3;
// In order of rank: index 0 is the first prize. The array's length is also the limit that
// SetRoomInfoDataToRoomInfoPanel checks.
constexpr std::array kRankRows = {"Image_FirstBackImage", "Image_SecondBackImage", "Image_ThirdBackImage"};
constexpr const char* kRoomCodeText = "Image_RoomCodeBack/Text_RoomCode";

Node TableCode(std::string_view path) {
  return UIManager::instance->createdTableRoomCodePanel.Find("Panel_TableCode").Find(path);
}

Node RankRow(std::string_view name) {
  return UIManager::instance->roomInfoPanel.Find("Panel_RoomInfo/Panel_RankInfoParent").Find(name);
}

void SetWaitingText(std::string_view text) {
  UIManager::instance->waitingForPlayerPanel.Find("Text_WaitingForPlayer").SetText(text);
}

}  // namespace

void GamePlayManager::ShowWaitingForPlayer() const {
  // The countdown writes into the same label, so the text is set again before the panel shows.
  SetWaitingText("Waiting For Player");
  UIManager::instance->waitingForPlayerPanel.SetActive(true);
}

void GamePlayManager::StartDoMatchMakingAnimationCoroutine(PlayerManager& playerManagerObj) {
  playerManagerObj.StartAvatarCycle();
}

void GamePlayManager::StopDoMatchMakingAnimationCoroutine(PlayerManager& playerManagerObj) {
  // The sound stops only if StopAvatarCycle returns true; otherwise a call for an idle seat could
  // cut off a sound that is not its own.
  if (playerManagerObj.StopAvatarCycle()) SoundManager::instance->StopSound();
}

void GamePlayManager::BindRoomCodePanel() const {
  // The share handlers keep the label's node, not its text, so one binding serves whatever code is
  // set later.
  const Node code = TableCode(kRoomCodeText);
  TableCode("Button_StartGame").BindTap([this] { SendRequestForStartFriendRoomGamePlay(); });
  // Starts at 1 because seat 0 is the user's own and needs no invitation.
  for (int seat = 1; seat < kSeats; ++seat) {
    TableCode(Concat("Button_InvitePlayerAt_", seat)).BindTap(MainMenuCanvas::OpenInviteFriendPanelFromBottomBarButton);
  }
  TableCode("Button_Share").BindTap([code] { ShareTextOrScreenShotManager::instance->ShareRoomCode(code); });
  TableCode("Button_ShareOnWhatsApp").BindTap([code] {
    ShareTextOrScreenShotManager::instance->ShareRoomCodeOnWhatsApp(code);
  });
}

void GamePlayManager::SetRoomCodeOnPlayWithFriends(const std::string& roomCode) const {
  TableCode(kRoomCodeText).SetText(roomCode);
}

void GamePlayManager::SetStartButtonUsable(bool usable) const {
  TableCode("Button_StartGame").SetInteractable(usable);
  TableCode("Button_StartGame/Image_DisableButtonImage").SetActive(!usable);
}

void GamePlayManager::SendRequestForStartFriendRoomGamePlay() const {
  // Disabled before the request goes out, so a second tap cannot send another. Nothing here
  // enables it again if the start fails; that takes a call of SetStartButtonUsable(true).
  SetStartButtonUsable(false);
  MultiPlayerManager::instance->RequestForStartFriendRoomGamePlay();
}

void GamePlayManager::CloseRoomCodePanel() const {
  SetStartButtonUsable(false);
  SetRoomCodeOnPlayWithFriends("- - - - -");
  UIManager::instance->createdTableRoomCodePanel.SetActive(false);
}

void GamePlayManager::SetRoomInfoDataToRoomInfoPanel(int childIndex, int64_t winnerCoinInfo) const {
  // There are rows for 0 to 2; an index of 3 writes an error line and changes nothing.
  if (childIndex < 0 || childIndex >= std::ssize(kRankRows)) return Log::Error("No row for prize ", childIndex);
  const Node row = RankRow(kRankRows.at(childIndex));
  row.SetActive(true);
  row.Find("Text_WinAmount").SetText(UIManager::PutCommaIntoString(winnerCoinInfo));
  // The first prize also appears on the info button, in the form FormatPriceValue gives it.
  if (childIndex == 0) roomInfoButton.SetText(UIManager::FormatPriceValue(winnerCoinInfo));
}

void GamePlayManager::ResetRoomPanels() const {
  SetWaitingText("Waiting For Player");
  UIManager::instance->waitingForPlayerPanel.SetActive(false);

  for (int seat = 1; seat < kSeats; ++seat) TableCode(Concat("Button_InvitePlayerAt_", seat)).SetActive(true);
  TableCode("Button_StartGame").SetActive(false);
  TableCode("Text_WaitingMsg").SetActive(false);
  CloseRoomCodePanel();

  roomInfoButton.SetActive(false);
  roomInfoButton.SetText("");
  // Setting a prize only ever shows its row, so without this a room with one prize would still
  // show the second and third of the room before.
  for (const char* row : kRankRows) RankRow(row).SetActive(false);
}

void GamePlayManager::DoWaitForSecondsAfterGameStartCall(bool isAllowWaiting) {
  // Keeps a single countdown alive: two at once would both write the label and play the coins
  // twice. ResetGamePlayThings cancels through the same handle.
  myGameStartWaitingCoroutine.Cancel();
  myGameStartWaitingCoroutine = tasks.Start(CountDownToStart(isAllowWaiting));
}

Routine GamePlayManager::CountDownToStart(bool isAllowWaiting) {
  if (isAllowWaiting) {
    // Relies on playerOnBoard, which SetBoard fills; while it is empty no coins fly.
    for (PlayerManager* seat : playerOnBoard) seat->StartCoinAnimationCoroutine();
    // The label reads 3, 2, 1, each for a second, and the steps below follow the last wait.
    for (int count = kCountdownSeconds; count > 0; --count) {
      SetWaitingText(Concat("Game Starting.. ", count));
      co_await Seconds(1);
    }
  }
  // A cancelled countdown does not get here, so its panel stays up and its buttons stay as they
  // were. ResetGamePlayThings therefore hides the panel and allows leaving itself.
  UIManager::instance->waitingForPlayerPanel.SetActive(false);
  EnableSocialButtons();
  BoostDiceManager::instance->powerUpDiceButton.SetInteractable(true);
  SetLeavingAllowed(true);
}

void GamePlayManager::EnableSocialButtons() {
  const Node card = User().myProfileParent;
  User().giftButton.SetInteractable(true);
  card.Find("Button_Emoji").SetInteractable(true);
  // With chat off the button is left as it is, not disabled.
  if (ChatManager::IsChatOn()) card.Find("Button_Chat").SetInteractable(true);
}

// The button and the flag change together, so that the button on the screen and the back key agree
// on whether the user may leave.
void GamePlayManager::SetLeavingAllowed(bool allowed) const {
  backButtonOnUpperPanelInGamePlay.SetInteractable(allowed);
  MultiPlayerManager::instance->isEnableOrDisableBackButtonForTheUser = allowed;
}
