// The ranges of the numbers that the server sends about a room.
#pragma once

constexpr int kFewestPlayers = 2;
constexpr int kMostPlayers = 4;

constexpr bool IsPeerId(int number) { return number >= 0 && number < kMostPlayers; }
constexpr bool IsTokenId(int number) { return number >= 0 && number < 4; }
constexpr bool IsDieValue(int number) { return number >= 1 && number <= 6; }
constexpr bool IsPathIndex(int number) { return number >= -2 && number <= 56; }
