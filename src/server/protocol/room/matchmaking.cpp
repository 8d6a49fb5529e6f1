// MultiPlayerManager: from the request for a random room to the start of play.
#include "lobby/menu/main_menu_canvas.h"
#include "lobby/panels/ui_manager.h"
#include "lobby/sound_manager.h"
#include "lobby/store/game_play_insurance_manager.h"
#include "match/online/board_manager.h"
#include "match/online/boost_dice_manager.h"
#include "match/online/game_play_manager.h"
#include "platform/log.h"
#include "server/multi_player_manager.h"
#include "server/wire/room_records.h"
#include "social/voice/voice_chat_controller.h"

namespace {

constexpr const char* RESPONSE_MATCH_MAKING = "response_match_making";
constexpr const char* SET_NEW_USER_IN_ROOM = "setnewuser_inroom";
constexpr const char* GAME_START = "game_start";
constexpr const char* RESPONSE_ROOM_COIN_INFO = "room_info";

void StartCountdown() {
  UIManager& ui = *UIManager::instance;
  GamePlayManager& match = *GamePlayManager::instance;
  // Leaving is barred before the countdown begins. An open confirmation panel is closed too,
  // unless the progress panel is active.
  match.SetLeavingAllowed(false);
  if (!ui.progressPanel.IsActive()) ui.ClosePanelIfOpen(ui.confirmationPanel);
  match.DoWaitForSecondsAfterGameStartCall(true);
}

void ShowRoomTerms(const RoomInfo& info, OnlineGamePlayMode mode) {
  UIManager& ui = *UIManager::instance;
  const Node terms = ui.roomInfoPanel.Find("Panel_RoomInfo/Panel_RankInfoParent");
  terms.Find("Text_EntryAmount").SetText("Entry : " + UIManager::PutCommaIntoString(info.entryBet));
  terms.Find("Text_GamePlayMode").SetText(Concat("Mode : ", UIManager::GetOnlineGamePlayName(static_cast<int>(mode))));
  // The handler runs long after this function has returned, so the mode is captured by value. The
  // captured reference is to the shared UIManager, not to a local. In any mode other than these
  // two a tap opens nothing.
  terms.Find("Text_GamePlayMode/Button_GamePlayModeInfo").SetTap([&ui, mode] {
    if (mode == OnlineGamePlayMode::CLASSIC_MODE) ui.OpenPanel(ui.classicGamePlayModeRulesInfoPanelParent);
    if (mode == OnlineGamePlayMode::QUICK_MODE) ui.OpenPanel(ui.quickGamePlayModeRulesInfoPanelParent);
  });

  const GamePlayManager& match = *GamePlayManager::instance;
  // The place in the list is the rank, counted from 0, so the order of info.prizes must be kept.
  for (int rank = 0; rank < std::ssize(info.prizes); ++rank)
    match.SetRoomInfoDataToRoomInfoPanel(rank, info.prizes[rank]);
  match.roomInfoButton.SetActive(true);
}

void SetBoostTerms(const RoomInfo& info) {
  BoostDiceManager& boosts = *BoostDiceManager::instance;
  boosts.SetBoostsPerGame(info.boostsPerMatch);
  // On return to a previous room the number left is not refilled, or boosts already used would be
  // given back. The limit and the prices are set in either case.
  if (!info.isFromPreviousRoom) boosts.SetBoostsLeft(info.boostsPerMatch);
  for (const auto& [kind, diamonds] : info.boostPrices) boosts.SetPrice(kind, diamonds);
}

}  // namespace

void MultiPlayerManager::SubscribeMatchmakingEvents() {
  Subscribe(RESPONSE_MATCH_MAKING, &MultiPlayerManager::ResponseMatchMaking);
  SubscribeList(SET_NEW_USER_IN_ROOM, &MultiPlayerManager::SetNewUserInRoom);
  SubscribeSignal(GAME_START, &MultiPlayerManager::GameStart);
  Subscribe(RESPONSE_ROOM_COIN_INFO, &MultiPlayerManager::ResponseOfRoomCoinInfo);
}

// Returns whether the request was sent. The outcome comes in ResponseMatchMaking.
bool MultiPlayerManager::RequestForGameJoin() {
  Log::Into();
  const BoardManager& board = *BoardManager::instance;
  return Emit("request_join", {{"user_id", USER_ID},
                               {"room_size", board.playerSize},
                               {"room_coin", MainMenuCanvas::instance->selectedRoomAmount},
                               {"user_token_color", board.boardSpriteIndex},
                               {"game_mode", onlineGamePlayMode},
                               {"insurance_type", GamePlayInsuranceManager::GetCurrentInsuranceTypeFromPrefs()}});
}

void MultiPlayerManager::ResponseMatchMaking(const Json& answer) {
  Log::Into();
  UIManager::instance->CloseAllActivePanels();
  // Told of both outcomes, so it has to come before the return on refusal.
  GamePlayInsuranceManager::instance->JoinAnswered(answer["status"].Bool());
  if (ShowIfRefused(answer)) return;
  // Set only once the join is accepted. LeaveRoom reads this flag to choose which leave request to
  // send.
  isPlayWithOnlineFriend = true;
  ResponseCurrentRoomData(answer["current_room_data"]);
}

void MultiPlayerManager::ResponseCurrentRoomData(const Json& jsonData) {
  const Seating seating = ReadSeatingInOrder(jsonData["userdata"], USER_ID, "CurrentRoomData");
  SetRoomId(jsonData["_id"].Text());
  // The seating has to be taken before the board is drawn, because ShowFreshBoard is given
  // ROOM_SIZE and the waiting room shows those seated.
  TakeSeating(seating, ReadRoomSize(jsonData, seating));
  ShowFreshBoard(ROOM_SIZE, BoardManager::instance->boardSpriteIndex);
  ShowWaitingRoom();
}

// Newcomers take peer ids in order of arrival. With two entries in roomPlayers the next player
// gets id 2, and the one after gets 3 if ROOM_SIZE is 4.
void MultiPlayerManager::SetNewUserInRoom(const Json& newcomers) {
  Log::Into();
  for (const Json& newcomer : newcomers.Items()) {
    const RoomPlayers player = ReadRoomPlayer(newcomer, "SetNewUserInRoom");
    // Checked against the list as it grows, so a player named twice, in one message or in two, is
    // seated once.
    if (IsSeated(player.userID)) continue;
    const int peerId = static_cast<int>(roomPlayers.size());
    // A full room ends the whole loop, as no later newcomer could be seated either.
    if (peerId >= ROOM_SIZE) return Log::Error("The room has no seat for ", player.userID);
    roomPlayers.emplace_back(player);
    EndSearchFor(peerId);
    SoundManager::instance->PlaySound(SoundManager::matchDone);
  }
}

void MultiPlayerManager::GameStart() {
  Log::Into();
  if (!IsInRoom()) return;
  // An open lobby panel means a private room, whose lobby must be closed before play is shown.
  if (UIManager::instance->createdTableRoomCodePanel.IsActive()) StartFromPrivateLobby();
  // A "current_turn" or a snapshot may have come first, and then the match is already under way.
  if (!isGameStartMethodAlreadyCalledFromTheServerSide) {
    // The first event of a match must be number 1, as AcceptEvent expects EVENT_ID + 1. Resetting
    // this once the match is under way would put every later event out of sequence.
    EVENT_ID = 0;
    MarkPlayAsStarted();
    // A private room starts without the countdown.
    if (!isPlayWithCreatedRoomFriend) StartCountdown();
    TakeEntryBets();
  }
  // Stands outside the check above, so voice chat is joined even when a turn or a snapshot started
  // the match first.
  VoiceChatController::instance->JoinGameForVoiceChat(StoredRoomId());
}

void MultiPlayerManager::ResponseOfRoomCoinInfo(const Json& payload) {
  Log::Into();
  const RoomInfo info = ReadRoomInfo(payload);
  // The room's own entry bet replaces whatever was selected in the menu.
  MainMenuCanvas::instance->selectedRoomAmount = info.entryBet;
  ShowRoomTerms(info, onlineGamePlayMode);
  SetBoostTerms(info);
}
