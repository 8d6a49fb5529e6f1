// Small operations on UTF-8 text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// The shortest decimal text that reads back as `number`.
std::string DecimalText(double number);

template <typename T>
std::string ToText(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "true" : "false";
  } else if constexpr (std::is_enum_v<T>) {
    return std::to_string(static_cast<int>(value));
  } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, char>) {
    return std::to_string(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return DecimalText(value);
  } else {
    return std::string() += value;
  }
}

// Joins texts, numbers, flags and enumerators.
template <typename... Pieces>
std::string Concat(const Pieces&... pieces) {
  std::string text;
  ((text += ToText(pieces)), ...);
  return text;
}

// Nothing unless the whole text is one integer that fits.
std::optional<int64_t> ParseInteger(std::string_view text);

// 7 gives "07".
std::string TwoDigits(int64_t number);

std::string Trimmed(std::string_view text);
int CountCharacters(std::string_view text);
std::string FirstCharacters(std::string_view text, int count);

std::string PercentEncoded(std::string_view text);
// A plus sign reads as a space; a broken escape stays as it was written.
std::string PercentDecoded(std::string_view text);
