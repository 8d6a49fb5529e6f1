// Friends and challenges as the server sends them.
#pragma once

#include "lobby/panels/ui_manager.h"
#include "support/server_test.h"

// The name is the id with a surname, encoded as on the wire.
inline Json FriendObject(const std::string& id, bool online, const Json& changes = Json::Object()) {
  return With({{"user_id", id},
               {"user_name", id + "%20Lee"},
               {"user_coin", "1234567"},
               {"isonline", online},
               {"current_screen_status", online ? "Online" : "Offline"},
               {"user_dp_id", 2},
               {"fb_token", "secret-of-a-friend"},
               {"profile_picurl", ""}},
              changes);
}

inline Json Challenge(const std::string& roomCode, const Json& changes = Json::Object()) {
  return With({{"sender_userid", "Ann"},
               {"sender_username", "Ann 100%25"},
               {"room_code", roomCode},
               {"room_coin", "2500"},
               {"user_dp_id", "7"},
               {"game_mode", 1},
               {"fb_token", "secret-of-a-friend"},
               {"req_type", "SOLOFRIEND"}},
              changes);
}

// The first object of that name anywhere in the scene.
inline Node Named(std::string_view name) { return Node::Root().FindAll(name).at(0); }

inline std::vector<std::string> RowNames(std::string_view list) {
  std::vector<std::string> names;
  for (const Node& row : Named(list).Clones()) names.push_back(row.Name());
  return names;
}
