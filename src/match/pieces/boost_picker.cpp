/*
 * Turns the user's taps into one selected kind of boosted roll and later spends it. A tap on the
 * button opens the panel, and a tap on a kind there selects it or takes it back. SelectPowerUpDice
 * is the one place that writes the selection, so the marks in the panel, the button's flag and its
 * label change together. RollSelectedKind reads that selection, draws a value, starts the badge's
 * flight, then clears the selection and lowers the count.
 */
#include "match/pieces/boost_picker.h"

#include "lobby/panels/ui_manager.h"
#include "platform/random.h"
#include "platform/text.h"
#include "server/multi_player_manager.h"
#include "server/plugin_wrapper.h"

namespace {

// Indexed by the number of the kind, like kKindNames, the prices and the lists in
// rules::BoostValues, so all four must keep the same order.
constexpr std::array kKindButtons = {"Button_OddDices", "Button_EvenDices", "Button_LowDices", "Button_MediumDices",
                                     "Button_HighDices"};
constexpr std::array kKindNames = {"Odd", "Even", "Low", "Med", "High"};

constexpr float kPhaseSeconds = 0.1f;
constexpr float kGrownScale = 2.5f;
constexpr float kShakeReach = 0.15f;
constexpr float kShakeDegrees = 4;
constexpr float kFlyingAlpha = 0.5f;

// Says so when the user cannot.
bool CanPay(int64_t diamonds) {
  if (MultiPlayerManager::instance->myData.Diamonds() >= diamonds) return true;
  PluginWrapper::instance->ShowToast("Insufficiant Diamonds");
  return false;
}

// Draws from the square around the circle until a point falls inside, which favours no direction.
// For example (0.9, 0.9) gives 1.62 and is drawn again.
Vec2 RandomPointInUnitCircle() {
  while (true) {
    const Vec2 point = {Random::instance->Real(-1, 1), Random::instance->Real(-1, 1)};
    if (point.x * point.x + point.y * point.y <= 1) return point;
  }
}

}  // namespace

BoostPicker::BoostPicker(const Node& screen, Node panel)
    : powerUpDiceButton(screen.Find("BoardParent/Button_BoostDice")),
      panel_(std::move(panel)),
      boardParent_(screen.Find("BoardParent")) {
  // The handlers hold `this`, so the picker must stay at its address while the nodes can be
  // tapped.
  powerUpDiceButton.BindTap([this] { OpenPowerUpDicePanel(); });
  for (int kind = 0; kind < kBoostKinds; ++kind) {
    KindButton(kind).BindTap([this, kind] { SelectPowerUpDiceArrayFromPanel(static_cast<PowerUpDiceNameEnum>(kind)); });
  }
}

Node BoostPicker::KindButton(int kind) const {
  return panel_.Find("Panel_SelectPowerUpDices").Find(kKindButtons.at(kind));
}

void BoostPicker::SetPrice(PowerUpDiceNameEnum kind, int64_t diamonds) {
  powerUpDiceValueArray.at(kind) = diamonds;
  KindButton(kind).Find("Text_DiamondAmount").SetText(ToText(diamonds));
}

void BoostPicker::SetBoostsLeft(int count) {
  remainPowerUpDicesCounter = count;
  remainPowerUpDicesCounterTextRef.SetText(Concat(count, " Left"));
}

// Hiding the badge first also cancels a flight still under way. Nothing in the picker makes the
// button interactable again, so its user must do that.
void BoostPicker::ResetBoosts() {
  DoPowerUpDiceAnimation(false);
  DeselectPowerUpDice();
  SetBoostsLeft(totalPowerUpDiceAllowToBoostPerGame);
  powerUpDiceButton.SetInteractable(false);
}

void BoostPicker::OpenPowerUpDicePanel() const {
  // No kind is chosen yet, so there is no price to compare with. One diamond is enough to look,
  // and the real price is checked at selection.
  if (CanPay(1)) UIManager::instance->OpenPanel(panel_);
}

void BoostPicker::SelectPowerUpDiceArrayFromPanel(PowerUpDiceNameEnum kind) {
  // Taking a choice back comes before the price check, so it works at any balance, and it leaves
  // the panel open.
  if (indexNumberOfArrayToChoosePowerUpsArray == kind) return DeselectPowerUpDice();
  if (!CanPay(PriceOf(kind))) return;
  SelectPowerUpDice(kind);
  UIManager::instance->CloseCurrentActivePanel();
}

void BoostPicker::SelectPowerUpDice(std::optional<PowerUpDiceNameEnum> kind) {
  indexNumberOfArrayToChoosePowerUpsArray = kind;
  // An empty optional equals no number, so deselecting switches off every mark.
  for (int each = 0; each < kBoostKinds; ++each) KindButton(each).Find("Image_DiceOnSprite").SetActive(kind == each);
  powerUpDiceButton.SetFlag("selected", kind.has_value());
  powerUpDiceNameTextRef.SetText(kind ? kKindNames.at(*kind) : "");
}

// Call it only while a kind is selected, because value() throws on an empty optional.
int BoostPicker::RollSelectedKind(bool withoutSix) {
  const std::span<const int> values = rules::BoostValues(indexNumberOfArrayToChoosePowerUpsArray.value(), withoutSix);
  // The label must be copied before ResetPowerUpDiceThings, which empties it.
  animationObjectOfBoostDice.Find("Text_PowerUpDiceName").SetText(powerUpDiceNameTextRef.Text());
  DoPowerUpDiceAnimation(true);
  ResetPowerUpDiceThings();
  // The span points into static lists, so it outlives the reset above. High without its six holds
  // only 5, and the index can then only be 0.
  return values[Random::instance->Between(0, static_cast<int>(values.size()) - 1)];
}

void BoostPicker::ResetPowerUpDiceThings() {
  DeselectPowerUpDice();
  SetBoostsLeft(remainPowerUpDicesCounter - 1);
  if (remainPowerUpDicesCounter <= 0) powerUpDiceButton.SetInteractable(false);
}

void BoostPicker::DoPowerUpDiceAnimation(bool flag) {
  flight_.CancelAll();
  animationObjectOfBoostDice.SetActive(flag);
  if (flag) flight_.Start(FlyBadge());
}

// Three phases of 0.1 seconds: grow on the spot, shake, then shrink while flying to the die of
// Player0.
Routine BoostPicker::FlyBadge() {
  const Node badge = animationObjectOfBoostDice;
  badge.SetWorldPosition(animationCloneGenerateTransformRef.WorldPosition());
  badge.SetScale(1);
  badge.SetAlpha(1);
  badge.SetRotation(0);
  flight_.Tween(badge).ScaleTo(kGrownScale, kPhaseSeconds);
  co_await Seconds(kPhaseSeconds);

  // The tween serves only as a repeated callback. Each offset is added to the resting position
  // captured here, so the shaking cannot drift.
  const TaskHandle shake = flight_.Tween(badge).Value(0, 1, kPhaseSeconds, [badge, rest = badge.Position()](float) {
    badge.SetPosition(rest + RandomPointInUnitCircle() * kShakeReach);
    badge.SetRotation(Random::instance->Real(-kShakeDegrees, kShakeDegrees));
  });
  co_await Seconds(kPhaseSeconds);

  // The shake sets the position itself and would fight the flight if it went on.
  shake.Cancel();
  badge.SetRotation(0);
  badge.SetAlpha(kFlyingAlpha);
  flight_.Tween(badge).MoveToWorld(boardParent_.Find("Player0/DiceHandller/DiceSprite").WorldPosition(), kPhaseSeconds);
  flight_.Tween(badge).ScaleTo(0, kPhaseSeconds).Then([badge] { badge.SetActive(false); });
}
