// The lists of players in the events that announce a finisher or the end of a match.
#pragma once

#include <string_view>
#include <vector>

#include "lobby/results/result_row.h"
#include "platform/json.h"

struct Ranking {
  // The events disagree on the key of the picture's address. `reader` names the handler in error lines.
  Ranking(const Json& list, std::string_view pictureKey, std::string_view reader);

  bool IsLedBy(const std::string& userId) const { return !rows.empty() && rows.front().userId == userId; }

  std::vector<ResultRow> rows;
  std::vector<int> peerIds;  // one for each row
};
