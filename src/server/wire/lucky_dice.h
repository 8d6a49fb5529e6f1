// What one roll of the lucky dice has won.
#pragma once

#include <optional>
#include <string>

#include "server/wire/game_settings.h"

struct LuckyRoll {
  int dice = 1;  // the face, 1 to 6
  RewardKind bonus_type = RewardKind::Coins;
  std::string bonus_value;

  // Nothing, and an error line, for a face that the die lacks or a kind that is neither coins nor diamonds.
  static std::optional<LuckyRoll> Decode(const Json& roll);
};
