// The ranges of the numbers that the server sends about a room.
#pragma once

#include "match/rules.h"

constexpr int kFewestPlayers = 2;

constexpr bool IsPeerId(int number, int playerCount = kSeats) { return number >= 0 && number < playerCount; }
constexpr bool IsTokenId(int number) { return number >= 0 && number < kTokensPerSeat; }
constexpr bool IsDieValue(int number) { return number >= 1 && number <= kSix; }
