// The geometry and numbering of the board, and the pictures and colours that every kind of match shares.
// Points are in board units from the board's centre. Seat 0 has the bottom left yard; the others follow clockwise.
#pragma once

#include <array>

#include "platform/engine/geometry.h"

constexpr int kSeats = 4;
constexpr int kTokensPerSeat = 4;
constexpr int kSharedSquares = 52;
constexpr int kSquaresPerSeat = kSharedSquares / kSeats;
constexpr int kLargestStack = 8;
constexpr int kSix = 6;

// A token stores its path index: 0 to 50 on the shared squares, 51 to 55 in its home column, or one of these.
constexpr int START_POSITION = -1;                // the yard
constexpr int CIRCULAR_ROUND_LAST_POSITION = -2;  // the square before the start square, on an extra lap
constexpr int FINAL_POSITION = 56;
constexpr int kLastSharedIndex = 50;
constexpr int kPathLength = FINAL_POSITION + 1;

template <typename T>
using PerSeat = std::array<T, kSeats>;

// The board has a quarter-turn symmetry, so the tables are made from seat 0's arm of the cross.
namespace board_tables {

constexpr Vec2 CellOfSeat(int seat, Vec2 cell) {
  constexpr float kCellWidth = 0.35f;
  for (int turn = 0; turn < seat; ++turn) cell = {cell.y, -cell.x};
  return cell * kCellWidth;
}

constexpr Vec2 SharedPoint(int square) {
  constexpr std::array<Vec2, kSquaresPerSeat> kCells = {{{-1, -6},
                                                         {-1, -5},
                                                         {-1, -4},
                                                         {-1, -3},
                                                         {-1, -2},
                                                         {-2, -1},
                                                         {-3, -1},
                                                         {-4, -1},
                                                         {-5, -1},
                                                         {-6, -1},
                                                         {-7, -1},
                                                         {-7, 0},
                                                         {-7, 1}}};
  return CellOfSeat(square / kSquaresPerSeat, kCells.at(square % kSquaresPerSeat));
}

constexpr int SquareNumber(int seat, int index) {
  constexpr int kPrivateNumbers = 100;
  if (index > kLastSharedIndex) return kPrivateNumbers * (seat + 1) + index - kLastSharedIndex;
  return (kSquaresPerSeat * seat + index) % kSharedSquares;
}

constexpr Vec2 PathPoint(int seat, int index) {
  if (index > kLastSharedIndex) return CellOfSeat(seat, {0, static_cast<float>(index - kPathLength)});
  return SharedPoint(SquareNumber(seat, index));
}

template <int kLength>
constexpr auto Tabulate(auto entry) {
  std::array<decltype(entry(0)), kLength> table{};
  for (int index = 0; index < kLength; ++index) table.at(index) = entry(index);
  return table;
}

constexpr auto TabulatePaths(auto entry) {
  return Tabulate<kSeats>(
      [entry](int seat) { return Tabulate<kPathLength>([=](int index) { return entry(seat, index); }); });
}

}  // namespace board_tables

struct GlobalStorage {
  // By colour index.
  static constexpr std::array differentBoardSprites = {"board_red", "board_yellow", "board_green", "board_blue"};
  static constexpr std::array<Color, kSeats> playersColors = {{{0xE5393B}, {0xF6B50E}, {0x2EAD4B}, {0x2B8CF0}}};
  // By token style, then by colour index.
  static constexpr std::array<PerSeat<const char*>, 2> tokenDifferentColorSprite = {{
      {"token_pin_red", "token_pin_yellow", "token_pin_green", "token_pin_blue"},
      {"token_round_red", "token_round_yellow", "token_round_green", "token_round_blue"},
  }};

  static constexpr std::array diceNormalSprites = {"die_1", "die_2", "die_3", "die_4", "die_5", "die_6"};
  static constexpr std::array diceAnimSprites = {"die_roll_1", "die_roll_2", "die_roll_3", "die_roll_4",
                                                 "die_roll_5", "die_roll_6", "die_roll_7", "die_roll_8"};
  static constexpr const char* diceWithLogoSprite = "die_logo";

  // The yard spot of each token of each seat.
  static constexpr PerSeat<std::array<Vec2, kTokensPerSeat>> playerInitialPositions = {{
      {{{-1.8457f, -1.2605f}, {-1.269f, -1.2605f}, {-1.269f, -1.8357f}, {-1.8457f, -1.8357f}}},
      {{{-1.8457f, 1.8689f}, {-1.269f, 1.8689f}, {-1.269f, 1.291f}, {-1.8457f, 1.291f}}},
      {{{1.285f, 1.8689f}, {1.8597f, 1.8689f}, {1.8597f, 1.291f}, {1.285f, 1.291f}}},
      {{{1.285f, -1.2605f}, {1.8689f, -1.2605f}, {1.8689f, -1.8357f}, {1.285f, -1.8357f}}},
  }};
  // The point of each path index of each seat, and of each shared square.
  static constexpr auto playersPathPositions = board_tables::TabulatePaths(board_tables::PathPoint);
  static constexpr auto globalPositions = board_tables::Tabulate<kSharedSquares>(board_tables::SharedPoint);
  // The square number of each path index of each seat. Home columns have numbers of their own, from 101.
  static constexpr auto tokensGlobalPosition = board_tables::TabulatePaths(board_tables::SquareNumber);
  static constexpr std::array safePositionList = {0, 8, 13, 21, 26, 34, 39, 47};

  // Row n - 2 holds the offsets of n tokens that share a square.
  // clang-format off
  static constexpr std::array<std::array<Vec2, kLargestStack>, kLargestStack - 1> TogetherAdjustmentPosition = {{
      {{{-0.05f, 0}, {0.05f, 0}}},
      {{{-0.06f, 0}, {0, 0}, {0.06f, 0}}},
      {{{-0.07f, 0.08f}, {0.07f, 0.08f}, {-0.07f, -0.08f}, {0.07f, -0.08f}}},
      {{{-0.08f, 0.07f}, {0.08f, 0.07f}, {0, 0}, {-0.08f, -0.1f}, {0.08f, -0.1f}}},
      {{{-0.09f, 0.08f}, {0, 0.08f}, {0.09f, 0.08f}, {-0.09f, -0.1f}, {0, -0.1f}, {0.09f, -0.1f}}},
      {{{-0.05f, 0.115f}, {0.05f, 0.115f}, {-0.1f, 0}, {0, 0}, {0.1f, 0}, {-0.05f, -0.115f}, {0.05f, -0.115f}}},
      {{{-0.11f, 0.05f}, {-0.038f, 0.05f}, {0.038f, 0.05f}, {0.11f, 0.05f},
        {-0.11f, -0.11f}, {-0.038f, -0.11f}, {0.038f, -0.11f}, {0.11f, -0.11f}}},
  }};
  // clang-format on

  // The seat of each peer id, by the user's own peer id: first for a room of 2, then for a room of 3 or 4.
  static constexpr int kNoSeat = -1;
  static constexpr std::array<PerSeat<PerSeat<int>>, 2> playerMapping = {{
      {{{0, 2, kNoSeat, kNoSeat}, {2, 0, kNoSeat, kNoSeat}}},
      {{{0, 1, 2, 3}, {3, 0, 1, 2}, {2, 3, 0, 1}, {1, 2, 3, 0}}},
  }};
};
