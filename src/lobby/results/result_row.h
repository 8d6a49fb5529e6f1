// One player on a results panel.
#pragma once

#include <optional>
#include <string>

struct ResultRow {
  std::string userName;
  std::string userId;
  // Nothing where no coins were played for.
  std::optional<std::string> winningCoin;
  int userDpIndex = 0;
  std::string profileUrl;
  std::string teamId;
};
