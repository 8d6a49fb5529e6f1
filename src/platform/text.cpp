/*
 * Parses, trims, cuts and percent-codes text without keeping any state. Integers, decimal or hex,
 * go through one strict template that gives nothing on leftover characters or overflow. Counting
 * and cutting share one test for the byte that begins a character, so a cut never splits a
 * multi-byte character of valid UTF-8.
 */
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace {

template <typename Number>
std::optional<Number> ParseWhole(std::string_view text, int base) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number, base);
  // Both tests are needed: from_chars reads "12a" as 12 without an error, and only `stop` shows
  // that the "a" was left over.
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx; any other byte begins a character.
bool BeginsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

}  // namespace

std::string DecimalText(double number) {
  std::array<char, 32> digits{};
  return {digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr};
}

std::optional<int64_t> ParseInteger(std::string_view text) { return ParseWhole<int64_t>(text, 10); }

std::string TwoDigits(int64_t number) { return Concat(number >= 0 && number < 10 ? "0" : "", number); }

std::string Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

int CountCharacters(std::string_view text) { return static_cast<int>(std::ranges::count_if(text, BeginsCharacter)); }

std::string FirstCharacters(std::string_view text, int count) {
  // `count` falls only at a character's first byte, so 2 characters of "añb" are three bytes, cut
  // before the "b". A shorter text is kept whole.
  const auto end = std::ranges::find_if(text, [&count](char byte) { return BeginsCharacter(byte) && count-- == 0; });
  return {text.begin(), end};
}

std::string PercentEncoded(std::string_view text) {
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  constexpr std::string_view kUnreservedMarks = "-_.~";
  std::string encoded;
  for (const char letter : text) {
    const auto byte = static_cast<unsigned char>(letter);
    // The range test keeps isalnum, which depends on the locale, to ASCII; "é" becomes "%C3%A9".
    if ((byte < 0x80 && std::isalnum(byte)) || kUnreservedMarks.find(letter) != std::string_view::npos) {
      encoded += letter;
    } else {
      encoded += {'%', kHexDigits[byte / 16], kHexDigits[byte % 16]};
    }
  }
  return encoded;
}

std::string PercentDecoded(std::string_view text) {
  std::string decoded;
  for (size_t at = 0; at < text.size(); ++at) {
    // Two characters must follow the percent sign, so "%4" at the end stays as it is.
    const bool escaped = text[at] == '%' && at + 2 < text.size();
    if (const auto byte = escaped ? ParseWhole<unsigned char>(text.substr(at + 1, 2), 16) : std::nullopt) {
      decoded += static_cast<char>(*byte);
      at += 2;
    } else {
      decoded += text[at] == '+' ? ' ' : text[at];
    }
  }
  return decoded;
}
