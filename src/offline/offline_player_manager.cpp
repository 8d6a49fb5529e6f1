/*
 * Keeps one offline seat's card in step with its play. Every change to the dice row also decides
 * whether the name shows. EndTurn clears what belongs to a single turn, while
 * ResetOfflinePlayerThings clears what lasts through a match.
 */
#include "offline/offline_player_manager.h"

void OfflinePlayerManager::SetPlayerProfileOnTheBoard(OfflinePlayerMode mode, const std::string& name,
                                                      const std::string& picture) {
  // The mode comes first, since IsComputer and NameText read it to choose the label that the lines
  // below fill.
  playerMode = mode;
  playerName_.SetActive(!IsComputer());
  computerName_.SetActive(IsComputer());
  NameText().SetText(name);
  myProfileParent.SetPicture(picture);
  dieHolder_.SetActive(true);
  myProfileParent.SetActive(true);
  SetActive(true);
}

void OfflinePlayerManager::GenerateDiceImageForShowInRowPanel(int value) {
  diceRow.Add(value);
  ActiveOrDeactiveNameInMyProfile(false);
}

// The name returns only with the last value: spending the 6 of a row 6, 3 leaves it hidden.
void OfflinePlayerManager::DeletePerticularDiceFromRowAndDiceStorageList(int value) {
  diceRow.Spend(value);
  ActiveOrDeactiveNameInMyProfile(diceRow.IsEmpty());
}

void OfflinePlayerManager::ResetMyDiceStorageList() {
  diceRow.Clear();
  ActiveOrDeactiveNameInMyProfile(true);
}

// People on seats 1 and 3 keep their names beside the row.
void OfflinePlayerManager::ActiveOrDeactiveNameInMyProfile(bool flag) const {
  if (IsComputer() || playerId % 2 == 0) NameText().SetActive(flag);
}

void OfflinePlayerManager::OfferDie() const {
  SetOnTurn(true);
  die.SetAlpha(Die::kFull);
  die.SetTappable(!IsComputer());
  ShowTurnArrow(!IsComputer());
}

void OfflinePlayerManager::EndTurn() {
  SetOnTurn(false);
  die.SetTappable(false);
  ShowTurnArrow(false);
  ResetMyTokenMovableInfoList();
  ResetMyDiceStorageList();
  // The roll history is kept, because the catch-up six counts misses across turns.
  sixDiceCounter = 0;
}

void OfflinePlayerManager::ShowWon() const {
  myProfileParent.Find("Image_Win").SetActive(true);
  removeButton.SetActive(false);
}

void OfflinePlayerManager::ShowRemoved() {
  TakeTokensOffTheBoard();
  homeLock.SetLocked(false);
  myProfileParent.Find("Image_Left").SetActive(true);
  removeButton.SetActive(false);
  dieHolder_.SetActive(false);
}

void OfflinePlayerManager::ResetOfflinePlayerThings() {
  TearDown();
  rolls = {};
  sixDiceCounter = 0;
  isMyDiceUseForMovePartnerTokenInTeamUpGameMode = false;
}
