// Match insurance: bought with a video or with diamonds before a random room, and paid out by the server after it.
#pragma once

#include <string>

#include "platform/engine/manager.h"
#include "platform/json.h"
#include "server/room_codes.h"

class GamePlayInsuranceManager : public Manager<GamePlayInsuranceManager> {
 public:
  static constexpr const char* PREFS_CURRENT_INSURANCE_TYPE = "current_insurance_type";

  GamePlayInsuranceManager();

  // The insurance of the match that is chosen or played. It outlives a restart.
  static void SetCurrentInsuranceTypeIntoPrefs(InsuranceType type);
  static int GetCurrentInsuranceTypeFromPrefs();

  void SetSpendDiamondCountForInsurance(int diamonds);
  void EnableButtons(bool enabled) const;
  // The table chosen when the insurance panel opened, as a watched video keeps it; and that table again.
  Json RememberedTable() const;
  void RememberTable(const Json& table);
  // Joins the table that was chosen when the insurance panel opened.
  void PlayOnlineGameWithInsurance(InsuranceType type);
  // The room has answered a join, or refused it.
  void JoinAnswered(bool isAccepted);
  // The server's balances have replaced those on the screen.
  void ForgetLocalCharge() { diamondsTakenForTheJoin_ = 0; }

  // Back on the main menu: asks for the payout a moment later, if the match was insured, and for those kept before.
  // For the signed-in account, or the one named.
  void StartCoroutineForRequestInsuranceReward(const std::string& owner = "");
  // The insured match is over: its payout is a due of the account from now on, asked for at its next return to the
  // main menu or sign-in. False when the due could not be written, and the insurance is then still the stored kind.
  bool KeepInsurancePayout(const std::string& owner = "");
  void SetInsuranceRewardPanelData(const std::string& coinValue) const;

 private:
  void PlayWithInsuraneButton();
  void SpendDiamondAndGetInsurance();
  void CollectInsuranceReward();

  const Node activateInsurancePanelParent;
  const Node watchVideoAdButtonRef = activateInsurancePanelParent.Find("Panel_PanelImage/Button_WatchVideoAd");
  const Node spendDiamondButtonRef = activateInsurancePanelParent.Find("Panel_PanelImage/Button_SpendDiamond");
  const Node spendDiamondCountText = spendDiamondButtonRef.Find("Text_DiamondCount");
  const Node insuranceRewardPanelParent;
  const Node insuranceRewardCoinTextRef = insuranceRewardPanelParent.Find("Panel_InsuranceRewardsPanel/Text_Coins");
  const Node claimInsuranceRewardButtonRef =
      insuranceRewardPanelParent.Find("Panel_InsuranceRewardsPanel/Button_Claim");

  int spendDiamondForInsuranceCount = 0;
  int tempInsuranceGamePlayPlayerSize = 0;
  int tempInsuranceGamePlaySelectedRoomAmount = 0;
  int tempInsuranceGamePlayBoardSpriteIndex = 0;
  OnlineGamePlayMode tempInsuranceGamePlayOnlineGamePlayMode = OnlineGamePlayMode::CLASSIC_MODE;
  // Taken off the diamonds on the screen for the join that waits for its answer: the server charges them only when
  // the match starts.
  int diamondsTakenForTheJoin_ = 0;
};
