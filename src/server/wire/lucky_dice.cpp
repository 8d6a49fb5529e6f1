#include "server/wire/lucky_dice.h"

#include "platform/log.h"

// Both checks come before the record is built, so a caller that gets a value can rely on its face
// and kind.
std::optional<LuckyRoll> LuckyRoll::Decode(const Json& roll) {
  constexpr int kFaces = 6;
  const int dice = roll["dice"].Int();
  // The conversion keeps whatever number came, so the kind has to be compared below.
  const RewardKind kind{roll["bonus_type"].Int()};
  if (dice < 1 || dice > kFaces) {
    Log::Error("The lucky die has no face ", dice);
    return {};
  }
  if (kind != RewardKind::Coins && kind != RewardKind::Diamonds) {
    Log::Error("The lucky die has no reward of kind ", kind);
    return {};
  }
  return LuckyRoll{dice, kind, roll["bonus_value"].Text()};
}
