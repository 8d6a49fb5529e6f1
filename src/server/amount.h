// Coins and diamonds travel, and are stored, as decimal text.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/log.h"

// A text that is no integer reads as 0, with an error line.
inline int64_t ReadAmount(std::string_view text) {
  const auto amount = ParseInteger(text);
  if (!amount) Log::Error('"', text, "\" is no amount");
  return amount.value_or(0);
}
