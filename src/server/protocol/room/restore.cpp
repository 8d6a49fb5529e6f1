// MultiPlayerManager: asking for a room that the client may have lost, and what becomes of the answer.
#include "lobby/menu/main_menu_canvas.h"
#include "lobby/panels/ui_manager.h"
#include "lobby/store/game_play_insurance_manager.h"
#include "match/online/game_play_manager.h"
#include "platform/log.h"
#include "platform/services/preferences.h"
#include "server/multi_player_manager.h"
#include "server/wire/results.h"
#include "server/wire/snapshots.h"

using enum UserPreviousRoomStatus;

namespace {

// Asks the server what became of the stored room and acts on the answer. ResponsePreviousRoom goes
// one of three ways: it forgets a lost room, abandons one for the play button that was pressed, or
// restores the screen named by "screen_flag". A restore takes the room's data first and shows the
// board afterwards, because the choice of board depends on ROOM_SIZE. Lost rooms and finished
// matches end in EndMatch, which clears the stored room id.
constexpr const char* RESPONSE_PREVIOUS_ROOM = "response_previous_room";

}  // namespace

void MultiPlayerManager::SubscribeRestoreEvents() {
  Subscribe(RESPONSE_PREVIOUS_ROOM, &MultiPlayerManager::ResponsePreviousRoom);
}

// The room and user ids come from the preferences and not from the members, so the request can
// also be built after a restart, before the members are filled.
std::vector<Json::Member> MultiPlayerManager::PreviousRoomRequest() const {
  return {{"room_id", StoredRoomId()},
          {"user_id", Preferences::instance->GetString(PREFS_USERID)},
          {"is_find_from_starting", isPlayerComeFirstTime}};
}

void MultiPlayerManager::RequestPreviousRoom() {
  Log::Into();
  // The progress panel opens on condition that Emit succeeded, because it is the answer that
  // closes it again.
  if (Emit(SoloOrTeam("request_previous_room", "reqTeamPreviousRoom"), Json::Object(PreviousRoomRequest()))) {
    UIManager::instance->ShowProgress("Finding Previous Room..");
  }
}

void MultiPlayerManager::RequestPreviousRoomBecauseOfMissEvent(MissedEvent missEventPreviousRoomFlag) {
  Log::Into();
  std::vector<Json::Member> request = PreviousRoomRequest();
  request.emplace_back("missevent_previousroom_flag", missEventPreviousRoomFlag);
  if (Emit(SoloOrTeam("request_previous_room_missevent", "reqTeamPreviousRoomMissevent"), Json::Object(request))) {
    UIManager::instance->ShowProgress("Poor Internet Connection..");
  }
}

void MultiPlayerManager::ResponsePreviousRoom(const Json& answer) {
  Log::Into();
  UIManager& ui = *UIManager::instance;
  // An empty action means that no play button led to the request.
  const Action playButton = MainMenuCanvas::instance->TakePlayButtonThatAsked();
  const auto screen = static_cast<UserPreviousRoomStatus>(answer["screen_flag"].Int());
  bool isRestored = false;
  if (answer["status"].Bool()) ui.isComeFromThePreviousRoom = true;

  // With a play button and PREV_MATCHMAKING_ONLINE, the old room is abandoned and the button's
  // action runs at the end. With PREV_GAME_PLAY the match is restored instead and the action is
  // dropped. Without a button, each known screen is restored as long as a room id is still stored.
  if (!answer["status"].Bool()) {
    ForgetLostRoom(answer["message"].Text());
  } else if (playButton && screen != PREV_GAME_PLAY) {
    AbandonPreviousRoom(screen, answer["data"]);
  } else if (!StoredRoomId().empty()) {  // else the user has left the room while the answer was on its way
    if (ui.progressPanel.IsActive()) ui.DoLoadingProgressAnimation("Synchronising Data..", true);
    RestorePreviousRoom(screen, answer["data"]);
    isRestored = true;
  }

  ui.CloseProgress();
  GamePlayManager::instance->valuePicker.CloseIfOpen();
  ui.plainPanelWithLogo.SetActive(false);
  isPlayerComeFirstTime = false;
  // Runs last, when the progress panel is closed and the old room has been dealt with. It also
  // runs if a match was found but the stored room id had been emptied in the meantime.
  if (playButton && !isRestored) playButton();
}

void MultiPlayerManager::ForgetLostRoom(const std::string& message) {
  UIManager& ui = *UIManager::instance;
  if (ui.CurrentScreen() == Screen::Online) {
    ui.CloseAllActivePanels();
    ui.ShowMessage(message);
    // The action outlives this function. Capturing ui by reference binds to the UIManager object
    // itself and not to the local name, so it stays valid as long as that object does.
    ui.AddOkAction([&ui] { ui.RoomNotFoundListenerForMessageDialogueOkButton(); });
  }
  EndMatch();
}

// Whoever presses a play button wants a new room, unless a match is running in the old one.
void MultiPlayerManager::AbandonPreviousRoom(UserPreviousRoomStatus screen, const Json& data) {
  // Without a stored room or a session token no leave request goes out, and the room is dropped on
  // the client alone.
  const bool mayLeave = !StoredRoomId().empty() && !SessionToken().empty();
  if (mayLeave && screen == PREV_MATCHMAKING_ONLINE) {
    // The leave requests take no arguments, so the members that name the room are filled from the
    // answer first. After a restart they would still be empty.
    ROOM_ID = RoomSnapshot(data, USER_ID).id;
    RemoveFromGameJoin();
  } else if (mayLeave && screen == PREV_MATCHMAKING_FRIEND) {
    const LobbySnapshot lobby(data, USER_ID);
    ROOM_ID = lobby.id;
    ROOM_CODE_OF_FRIEND_ROOM = lobby.code;
    PEER_ID = lobby.seating.ownPeerId.value_or(PEER_ID);
    RequestForRemoveFromJoinedFriendRoom();
  }
  // Has to follow the requests, because it clears ROOM_ID, PEER_ID and the room code.
  ResetMultiPlayerData();
}

void MultiPlayerManager::RestorePreviousRoom(UserPreviousRoomStatus screen, const Json& data) {
  switch (screen) {
    case PREV_GAME_PLAY: return SetPreviousRoomGamePlayingData({data, USER_ID});
    case PREV_MATCHMAKING_ONLINE: return SetPreviousRoomMatchMakingOnlineData({data, USER_ID});
    case PREV_MATCHMAKING_FRIEND: return SetPreviousRoomMatchMakingFriendData({data, USER_ID});
    case PREV_GAME_RESULT: return SetPreviousRoomGameRecordData(data);
  }
  // Reached by numbers outside the enumerators: the cast in ResponsePreviousRoom does not check
  // them, and the cases above all return.
  Log::Error("\"screen_flag\" is out of range: ", screen);
}

// Returns true if a new board was built, which tells the caller that the players still have to be
// put on it. The shown board is kept if it has at least ROOM_SIZE seats: with a ROOM_SIZE of 4,
// two seats call for a new board and four do not. ROOM_SIZE must therefore be set before the call.
bool MultiPlayerManager::SetGameBoardInPreviousRoom(int tokenColorIndex) {
  const bool hasBoard = UIManager::instance->CurrentScreen() == Screen::Online &&
                        std::ssize(GamePlayManager::instance->playerOnBoard) >= ROOM_SIZE;
  if (!hasBoard) ShowFreshBoard(ROOM_SIZE, tokenColorIndex);
  return !hasBoard;
}

void MultiPlayerManager::TakeRoom(const RoomSnapshot& room) {
  onlineGamePlayMode = room.mode;
  SetRoomId(room.id);
  MainMenuCanvas::instance->selectedRoomAmount = room.entryBet;
  TakeSeating(room.seating, room.size);
}

void MultiPlayerManager::SetPreviousRoomMatchMakingOnlineData(const RoomSnapshot& room) {
  TakeRoom(room);
  isPlayWithOnlineFriend = true;
  SetGameBoardInPreviousRoom(room.seating.ownColour);
  ShowWaitingRoom();
}

// Sets the mode and the private room flag itself, since after a restart no matchmaking answer has
// done so.
void MultiPlayerManager::SetPreviousRoomMatchMakingFriendData(const LobbySnapshot& lobby) {
  onlineGamePlayMode = lobby.mode;
  isPlayWithCreatedRoomFriend = true;
  TakeLobby(lobby);
  SetGameBoardInPreviousRoom(lobby.seating.ownColour);
  ShowPrivateLobby();
  ShowLobbyOwner(lobby.ownerSlot);
  CheckFriendRoomGameStartButtonHaveToEnableOrDisable();
}

void MultiPlayerManager::SetPreviousRoomGameRecordData(const Json& rows) {
  UIManager& ui = *UIManager::instance;
  if (ui.CurrentScreen() == Screen::Online) {
    // Shown before EndMatch, and without celebration whatever the user's rank.
    ui.ShowGameOverPanel(Ranking(rows, "profileUrl", "ResponsePreviousRoom").rows, /*celebrate=*/false);
  } else {
    // The match ended while the game was down: the player is back at the main menu, and an insured loss pays out.
    GamePlayInsuranceManager::instance->StartCoroutineForRequestInsuranceReward();
  }
  EndMatch();
}
