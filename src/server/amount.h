// Coins and diamonds travel, and are stored, as decimal text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/log.h"

// A text that is no integer reads as 0, with an error line.
inline int64_t ReadAmount(std::string_view text) {
  const auto amount = ParseInteger(text);
  if (!amount) Log::Error('"', text, "\" is no amount");
  return amount.value_or(0);
}

// The same for an amount as it is shown, with group separators.
inline int64_t ReadGroupedAmount(std::string text) {
  std::erase(text, ',');
  return ReadAmount(text);
}
