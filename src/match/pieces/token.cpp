/*
 * Moves a token along its seat's path, keeping the rules' view, which is the index, apart from the
 * picture, which is tweened. A move sets the index in Depart, shows the steps in Walk and settles
 * the picture in Land. A capture sets the index to the yard in SendHome and leaves the rest to
 * WalkBack. Both kinds of motion run in one task set, so PlaceAt can end whichever is going on.
 * Stacking is drawn on the body and movement on the root, so that neither disturbs the other's
 * position.
 */
#include "match/pieces/token.h"

#include <algorithm>

#include "lobby/sound_manager.h"
#include "match/effects_manager.h"
#include "match/pieces/board.h"
#include "match/pieces/seat.h"
#include "platform/text.h"

namespace {

constexpr const char* kAloneLayer = "TSL_9";
constexpr const char* kTopLayer = "HighestLayer";

constexpr float kStepSeconds = 0.2f;
constexpr float kWalkBackStepSeconds = 0.05f;
constexpr float kJumpHomeSeconds = 0.1f;
constexpr float kLiftedScale = 1.2f;
constexpr float kPopScale = 1.3f;
constexpr float kHalfPopSeconds = 0.05f;

Node MakeRoot(const Seat& seat, int id, TokenType type) {
  const Node original = seat.board.tokenParent.Find(type == ROUND_TYPE_TOKEN ? "RoundToken" : "LocationToken");
  const Node root = original.Clone(Concat(seat.seatObject.Name(), "_Token", id));
  root.SetNumber("number", id);
  return root;
}

}  // namespace

// Each initialiser uses the ones before it: the body is looked up in the root, and the chip in the
// body.
Token::Token(Seat& seat, int id, TokenType type)
    : myPlayer(seat),
      myId(id),
      root(MakeRoot(seat, id, type)),
      body(root.Find(Concat("Token ", id, "_Sprite"))),
      type_(type),
      highlight_(body.Find("AnimChip")) {
  body.Find("location").SetPicture(GlobalStorage::tokenDifferentColorSprite.at(type).at(seat.myTokensColorIndex));
  Board::BindTap(body, [this] { myPlayer.board.onTokenTapped(*this); });
  PlaceAt(START_POSITION);
}

Token::~Token() { root.Destroy(); }

int Token::Square() const { return rules::GetGlobalPosition(myPlayer.playerId, currentPositionIndex); }

bool Token::IsOnTheWay() const {
  return currentPositionIndex != START_POSITION && currentPositionIndex != FINAL_POSITION;
}

int Token::TargetOf(int value) const {
  return rules::Target(currentPositionIndex, value, myPlayer.homeLock.IsLocked());
}

std::vector<int> Token::DistinctValues() const {
  // For example {6, 3, 6} becomes {6, 3}.
  std::vector<int> distinct;
  for (const int value : movableValues) {
    if (std::ranges::count(distinct, value) == 0) distinct.push_back(value);
  }
  return distinct;
}

bool Token::SpendValue(int value) {
  const auto option = std::ranges::find(movableValues, value);
  if (option == movableValues.end()) return false;
  movableValues.erase(option);
  return true;
}

// Leaves isTokenTogetherOnSameSquare as it was, so that StopHighlight knows whether to restore a
// stack.
void Token::StartHighlight() {
  body.SetScale(1);
  body.SetInteractable(true);
  root.SetSortingLayer(kTopLayer);
  highlight_.Start();
}

void Token::StopHighlight() {
  // Taking taps is the mark of a highlighted token. The others return here and keep their place in
  // a stack.
  if (!body.IsInteractable()) return;
  body.SetInteractable(false);
  highlight_.Stop();
  if (!isTokenTogetherOnSameSquare || !IsOnTheWay()) return DrawAlone();
  // The highlight changed the scale and the layer, so the board has to arrange the stack again.
  myPlayer.board.CheckTokenOnSameSquare(Square(), myPlayer.playerId);
}

Vec2 Token::PointAt(int index) const { return rules::PointOf(myPlayer.playerId, myId, index); }

// Tells the board nothing. A caller that takes a token off a shared square must have that square
// checked, as Depart does.
void Token::PlaceAt(int index) {
  motion_.CancelAll();
  currentPositionIndex = index;
  root.SetPosition(PointAt(index));
  root.SetScale(1);
  DrawAlone();
}

int Token::Depart(int target) {
  const int from = currentPositionIndex;
  const int square = Square();
  // Must be read before PlaceAt, which draws the token alone and so clears the flag.
  const bool wasStacked = isTokenTogetherOnSameSquare;
  // A captured token may be played again before its picture is home.
  PlaceAt(from);
  // The index changes before the check, so that the board meets the token at its target and not on
  // the square it is leaving.
  currentPositionIndex = target;
  if (wasStacked) myPlayer.board.CheckTokenOnSameSquare(square, myPlayer.playerId);
  return from;
}

// Needs `from` because Depart has already set the index to the target. A pause comes first, so two
// steps take 0.6 seconds.
Routine Token::Walk(int from, int value) {
  co_await Seconds(kStepSeconds);
  root.SetSortingLayer(kTopLayer);
  const std::vector<int> steps = rules::Steps(from, value, myPlayer.homeLock.IsLocked());
  for (const int index : steps) {
    // Hands Step the old index and moves `from` on: from 3 with a value of 2 the calls are Step(3,
    // 4) and Step(4, 5).
    Step(std::exchange(from, index), index);
    co_await Seconds(kStepSeconds);
  }
}

void Token::Step(int from, int to) {
  motion_.Tween(root).MoveTo(PointAt(to), kStepSeconds);
  SoundManager::instance->PlaySound(SoundManager::tokenMove);
  // The round token stays lifted through the whole walk, until Land resets the scale of the body.
  if (type_ == ROUND_TYPE_TOKEN) return body.SetScale(kLiftedScale);

  motion_.Tween(root).ScaleTo(kPopScale, kHalfPopSeconds).PingPong(1);
  if (from == START_POSITION) return;
  EffectsManager::instance->PlayPlayerStepEffect(myPlayer.myTokensColor,
                                                 myPlayer.board.ludoBoard.ToWorld(PointAt(from)));
}

// Cancels what is left of the step tweens and puts the picture exactly on the index.
void Token::Land() { PlaceAt(currentPositionIndex); }

void Token::Celebrate() const {
  SoundManager::instance->PlaySound(SoundManager::tokenReachFinalPosition);
  EffectsManager::instance->PlayPlayerWinEffect(myPlayer.myTokensColor, root.WorldPosition());
}

double Token::SendHome(int lastIndex) {
  SoundManager::instance->PlaySound(SoundManager::tokenKill);
  // CIRCULAR_ROUND_LAST_POSITION is outside the run of path indices, so the walk back counts down
  // from the last shared one instead.
  const int from = currentPositionIndex == CIRCULAR_ROUND_LAST_POSITION ? kLastSharedIndex : currentPositionIndex;
  currentPositionIndex = START_POSITION;
  motion_.CancelAll();
  walkBack_ = motion_.Start(WalkBack(from, lastIndex));
  // Both ends are walked: from 10 back to 0 is 11 steps, or 0.55 seconds. It is zero when
  // lastIndex lies beyond `from`.
  return std::max(0, from - lastIndex + 1) * double{kWalkBackStepSeconds};
}

Routine Token::WalkBack(int from, int lastIndex) {
  for (int index = from; index >= lastIndex; --index) {
    // Ends the previous step's tween, so that two moves never pull at the root together.
    CancelTweens(root);
    motion_.Tween(root).MoveTo(PointAt(index), kWalkBackStepSeconds);
    co_await Seconds(kWalkBackStepSeconds);
  }
  CancelTweens(root);
  motion_.Tween(root).MoveTo(PointAt(START_POSITION), kJumpHomeSeconds, Ease::OutBack);
  DrawAlone();
}

void Token::DrawAlone() { SetLayerAndTransformOfToken(false, {}, kAloneLayer); }

void Token::DrawInStack(int place, int count) {
  // Places count from 0 and layers from 1, so place 0 is drawn on TSL_1.
  SetLayerAndTransformOfToken(true, rules::PlaceInStack(place, count), Concat("TSL_", place + 1));
}

void Token::SetLayerAndTransformOfToken(bool stacked, rules::StackPlace place, std::string_view layerName) {
  isTokenTogetherOnSameSquare = stacked;
  body.SetScale(place.scale);
  body.SetPosition(place.offset);
  root.SetSortingLayer(layerName);
}
