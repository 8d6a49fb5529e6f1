// MultiPlayerManager: the lobby of a private room, where its players gather before the owner starts the match.
#include "server/multi_player_manager.h"

void MultiPlayerManager::RequestForStartFriendRoomGamePlay() {
  Emit("friend_request_game_start",
       {{"user_id", USER_ID}, {"room_id", ROOM_ID}, {"room_code", ROOM_CODE_OF_FRIEND_ROOM}});
}
