/*
 * Splits a server list of players into display rows and their peer ids.
 */
#include "server/wire/results.h"

#include "platform/text.h"
#include "server/wire/room_records.h"

// Both vectors grow in the same pass, so peerIds[i] belongs to rows[i]. The server's order is
// kept, and IsLedBy takes the first row as the leader.
Ranking::Ranking(const Json& list, std::string_view pictureKey, std::string_view reader) {
  for (const Json& player : list.Items()) {
    peerIds.push_back(player["peer_id"].Int());
    rows.push_back({.userName = PercentDecoded(player["user_name"].Text()),
                    .userId = player["user_id"].Text(),
                    .winningCoin = player["winning_coin"].Text(),
                    .userDpIndex = player["user_dp_id"].Int(),
                    .profileUrl = ReadPictureAddress(player, pictureKey, reader),
                    .teamId = player["team_id"].Text()});
  }
}
