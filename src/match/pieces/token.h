// One token. Its path index changes at once; its picture follows by steps, or by the walk back after a capture.
// In the scene it is a root that stands on the square, and in that a body that carries the stacking offset and scale.
#pragma once

#include <string_view>
#include <vector>

#include "match/pieces/highlight.h"
#include "match/rules.h"

class Seat;

enum TokenType { LOCATION_TYPE_TOKEN, ROUND_TYPE_TOKEN };

class Token {
 public:
  // Makes the token in its yard.
  Token(Seat& seat, int id, TokenType type);
  ~Token();

  Seat& myPlayer;
  const int myId;
  const Node root;
  const Node body;
  int currentPositionIndex = START_POSITION;
  bool isTokenTogetherOnSameSquare = false;
  // The values of the dice row that this token can use, repeats included, as the last movable check found them.
  std::vector<int> movableValues;

  int Square() const;
  bool IsOnTheWay() const;
  int TargetOf(int value) const;
  // Each movable value once, in the order of the row.
  std::vector<int> DistinctValues() const;
  // Forgets one use of the value; false when there was none.
  bool SpendValue(int value);

  // A highlighted token is drawn at full size above the others, and takes taps.
  void StartHighlight();
  void StopHighlight();

  // Stands the token on a path index at once, alone, wherever its picture was going.
  void PlaceAt(int index);

  // A move is `Depart`, then `Walk` unless it is to take no time, then `Land`. `Depart` gives the index it left.
  int Depart(int target);
  Routine Walk(int from, int value);
  void Land();
  // The sound and the effect of reaching the final square.
  void Celebrate() const;

  // The capture: the token counts as home at once; only its picture walks back, as far as `lastIndex`, and then jumps
  // into the yard. Gives the seconds until that jump.
  double SendHome(int lastIndex);
  bool IsWalkingBack() const { return walkBack_.IsRunning(); }

  void DrawAlone();
  void DrawInStack(int place, int count);

 private:
  Vec2 PointAt(int index) const;
  void Step(int from, int to);
  Routine WalkBack(int from, int lastIndex);
  void SetLayerAndTransformOfToken(bool stacked, rules::StackPlace place, std::string_view layerName);

  const TokenType type_;
  Highlight highlight_;
  Tasks motion_;
  TaskHandle walkBack_;
};
