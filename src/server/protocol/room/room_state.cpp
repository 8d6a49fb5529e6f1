// MultiPlayerManager: what the client knows of the room it is in.
#include <algorithm>

#include "lobby/team_up/team_up_mode_manager.h"
#include "platform/log.h"
#include "platform/services/preferences.h"
#include "server/multi_player_manager.h"

// Keeps the client's picture of its room, with roomPlayers indexed by peer id and seats that may
// be empty. RoomPlayerAt returns null for an empty seat or an id out of range, and SeatedPeerIds
// lists the occupied ones. The room id is held twice, as a member and in the preferences, so that
// it survives a restart.
RoomPlayers* MultiPlayerManager::RoomPlayerAt(int peerId) {
  if (peerId < 0 || peerId >= std::ssize(roomPlayers) || !roomPlayers[peerId]) return nullptr;
  // Points into roomPlayers, so it must not be kept across a change of the seating.
  return &*roomPlayers[peerId];
}

std::vector<int> MultiPlayerManager::SeatedPeerIds() const {
  std::vector<int> peerIds;
  for (int peerId = 0; peerId < std::ssize(roomPlayers); ++peerId) {
    // With the middle one of three seats empty, the result is 0, 2.
    if (roomPlayers[peerId]) peerIds.push_back(peerId);
  }
  return peerIds;
}

bool MultiPlayerManager::IsSeated(const std::string& userId) const {
  return std::ranges::any_of(roomPlayers, [&userId](const auto& player) { return player && player->userID == userId; });
}

std::string MultiPlayerManager::StoredRoomId() { return Preferences::instance->GetString(PREFS_ROOM_ID); }

void MultiPlayerManager::SetRoomId(const std::string& roomId) {
  ROOM_ID = roomId;
  Preferences::instance->SetString(PREFS_ROOM_ID, roomId);
}

const char* MultiPlayerManager::SoloOrTeam(const char* soloEvent, const char* teamEvent) {
  return TeamUpModeManager::IsPlayInTeamUpModeInOnlineGamePlay() ? teamEvent : soloEvent;
}

void MultiPlayerManager::ResetMultiPlayerData() {
  Log::Into();
  roomPlayers.clear();
  // Empties the stored id too, so a later start finds no room to restore.
  SetRoomId("");
  ROOM_SIZE = 0;
  PEER_ID = 0;
  CURRENT_TURN_PEERID = 0;
  ROOM_CODE_OF_FRIEND_ROOM.clear();
  TeamUpModeManager::SetTeamUpModeInOnlineGamePlay(false);
  isOnlineGamePlayOnGoing = false;
  isPlayerWinTheGameAndWatchingGamePlay = false;
  isGameStartMethodAlreadyCalledFromTheServerSide = false;
  isPlayWithOnlineFriend = false;
  isPlayWithCreatedRoomFriend = false;
}
