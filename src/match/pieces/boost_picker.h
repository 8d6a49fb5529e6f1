// Boost dice: the button, the panel of the five kinds, the user's choice and the roll that spends it.
// Charging for a boost is left to the manager that derives from this.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "match/rules.h"
#include "platform/engine/tasks.h"

class BoostPicker {
 public:
  // `screen` holds a `MatchBoard` with a `BoostButton`; `panel` is a `BoostPanel`.
  BoostPicker(const Node& screen, Node panel);

  const Node powerUpDiceButton;
  int totalPowerUpDiceAllowToBoostPerGame = 0;

  void SetPrice(PowerUpDiceNameEnum kind, int64_t diamonds);
  int64_t PriceOf(PowerUpDiceNameEnum kind) const { return powerUpDiceValueArray.at(kind); }
  void SetBoostsLeft(int count);
  int BoostsLeft() const { return remainPowerUpDicesCounter; }

  std::optional<PowerUpDiceNameEnum> SelectedKind() const { return indexNumberOfArrayToChoosePowerUpsArray; }
  void DeselectPowerUpDice() { SelectPowerUpDice(std::nullopt); }

  // The state before a match: nothing selected, the whole allowance left, and the button taking no taps.
  void ResetBoosts();

 protected:
  // Spends the selected boost and gives the value of its roll.
  int RollSelectedKind(bool withoutSix);

 private:
  void OpenPowerUpDicePanel() const;
  void SelectPowerUpDiceArrayFromPanel(PowerUpDiceNameEnum kind);
  void SelectPowerUpDice(std::optional<PowerUpDiceNameEnum> kind);
  void ResetPowerUpDiceThings();
  void DoPowerUpDiceAnimation(bool flag);
  Routine FlyBadge();
  Node KindButton(int kind) const;

  const Node panel_;
  const Node boardParent_;
  const Node powerUpDiceNameTextRef = powerUpDiceButton.Find("Text_PowerUpDiceName");
  const Node remainPowerUpDicesCounterTextRef = powerUpDiceButton.Find("Text_RemainCounter");
  const Node animationObjectOfBoostDice = boardParent_.Find("Image_BoostBadge");
  const Node animationCloneGenerateTransformRef = boardParent_.Find("BoostBadgeStart");
  std::array<int64_t, kBoostKinds> powerUpDiceValueArray = {};
  int remainPowerUpDicesCounter = 0;
  std::optional<PowerUpDiceNameEnum> indexNumberOfArrayToChoosePowerUpsArray;
  Tasks flight_;
};
