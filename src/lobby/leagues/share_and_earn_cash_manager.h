// The monthly cash contest. Who has shared the game from every share button may enter it with a wallet number.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/manager.h"

struct ContestWinner;

class ShareAndEarnCashManager : public Manager<ShareAndEarnCashManager> {
 public:
  ShareAndEarnCashManager();

  // The contest is on offer until the user has entered it.
  void EnableOrDisableShareAndEarnCashButtonOnMainMenu(bool hasEntered) const;
  void ShowNumberAccepted(const std::string& message) const;

  void ClearShareAndEarnCashWinnerList() const;
  // Adds the rows and opens their panel.
  void ShowWinners(const std::string& monthAndYear, const std::vector<ContestWinner>& winners) const;

 private:
  // The seconds away from the game that make a share count.
  static constexpr int TIMELIMITE = 4;

  void BindNumberEntry() const;
  void OpenContestPanel() const;
  void ShareGameOnWhatsAppForEarnCash(int clickedButtonIndex);
  void OnApplicationPause(bool paused) override;
  void GoToMinimize();
  void GoToMaximize();
  void EnableOrDisableShareInWhatsAppGroupButton(bool isStillToDo, int index) const;
  void CheckIsTotalShareCompletedOrNot() const;
  void EnterPaytmNumberAndRequestToTheServer() const;
  void DrawShareAndEarnCashWinnerList(int index, const ContestWinner& winner) const;
  static void SetUserProfileImageForShareAndEarnCashWinnerList(const ContestWinner& winner, const Node& picture);

  bool isSharingStart = false;
  int currentClickedShareInWhatsAppGroupButtonIndex = 0;
  // When the user left for the share that is under way, in Unix milliseconds.
  std::optional<int64_t> lastMinimize;

  const Node paytmCashButtonInHomeScreen = Node::Root().Find("mainMenuCanvasParent/ShareAndEarn");
  const std::vector<Node> shareInWhatsAppGroupButtonList;
  const Node numberCard_;
  const Node paytmMobileNumber = numberCard_.Find("InputField_MobileNumber");
  const Node responseAddWhatsAppShareMessageTextRef;
  const Node winnersCard_;
  const Node monthAndYearTextInWinnerList = winnersCard_.Find("Text_MonthAndYear");
  const Node shareAndEarnCashWinnerListContentParentPanel = winnersCard_.Find("Winners/Rows");
  const Node shareAndEarnCashWinnerListContentPanel = shareAndEarnCashWinnerListContentParentPanel.Find("Row");
};
