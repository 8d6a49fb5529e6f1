/*
 * Runs a contest in which the user shares the game through a row of buttons, then enters a mobile
 * number, and can look at a list of winners. A share is judged by how long the app was in the
 * background after the tap: long enough, and its button is disabled. Those disabled buttons are
 * what the check for completion reads, and once none is left to tap, the number entry opens. The
 * number goes to the server, and an accepted one replaces the open panels with a message.
 */
#include "lobby/leagues/share_and_earn_cash_manager.h"

#include <algorithm>

#include "lobby/panels/ui_manager.h"
#include "lobby/profile/avatars.h"
#include "lobby/share_manager.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/random.h"
#include "server/multi_player_manager.h"
#include "server/wire/leaderboard.h"
#include "social/user_manager.h"

namespace {

UIManager& Ui() { return *UIManager::instance; }
Node CardOf(const Node& panel) { return panel.Find("Panel_PanelImage"); }

}  // namespace

ShareAndEarnCashManager::ShareAndEarnCashManager()
    : shareInWhatsAppGroupButtonList(CardOf(Ui().shareAndEarnPaytmCashPanelParent).Find("Panel_Shares").Children()),
      numberCard_(CardOf(Ui().enterPaytmMobileNumberPanelParent)),
      responseAddWhatsAppShareMessageTextRef(
          CardOf(Ui().shareAndEarnCashPaytmNumberSuccessfullySubmitedPanelParent).Find("Text_Message")),
      winnersCard_(CardOf(Ui().shareAndEarnPaytmCashWinnerListPanelParent)) {
  paytmCashButtonInHomeScreen.Find("Button_ShareAndEarn").BindTap([this] { OpenContestPanel(); });
  for (int index = 0; index < std::ssize(shareInWhatsAppGroupButtonList); ++index) {
    // The index is captured by value, so that each button reports its own share.
    shareInWhatsAppGroupButtonList[index].BindTap([this, index] { ShareGameOnWhatsAppForEarnCash(index); });
  }
  // The button for the winners occurs on more than one panel, so it is searched for by name
  // beneath all of them.
  for (const Node& button : Node::Root().Find("Panels").FindAll("Button_ContestWinners")) {
    button.BindTap([] { MultiPlayerManager::instance->RequestGetShareAndEarnCashWinnerList(); });
  }
  BindNumberEntry();
}

void ShareAndEarnCashManager::BindNumberEntry() const {
  const Node panel = Ui().enterPaytmMobileNumberPanelParent;
  numberCard_.Find("Button_Submit").BindTap([this] { EnterPaytmNumberAndRequestToTheServer(); });
  paytmMobileNumber.BindSubmit([this, panel] {
    // The field can report a submit while another panel lies above it; that must not send the
    // number.
    if (Ui().IsOnTop(panel)) EnterPaytmNumberAndRequestToTheServer();
  });
  // Each opening starts with an empty field that has the focus, so a number typed earlier does not
  // come back.
  const auto emptyField = [this] {
    paytmMobileNumber.SetText("");
    paytmMobileNumber.SetFocus(true);
  };
  Ui().SetPanelRules(panel, {.setUp = emptyField, .blocksBackKeyOn = {Screen::Lobby}});
}

void ShareAndEarnCashManager::EnableOrDisableShareAndEarnCashButtonOnMainMenu(bool hasEntered) const {
  paytmCashButtonInHomeScreen.SetActive(!hasEntered);
}

void ShareAndEarnCashManager::OpenContestPanel() const {
  if (!Ui().CheckIsUserConnectedToInternetAndServer(true)) return;
  Ui().OpenPanel(Ui().shareAndEarnPaytmCashPanelParent);
  // The way back for a user who has done the shares and then closed the number entry.
  CheckIsTotalShareCompletedOrNot();
}

void ShareAndEarnCashManager::ShareGameOnWhatsAppForEarnCash(int clickedButtonIndex) {
  isSharingStart = true;
  currentClickedShareInWhatsAppGroupButtonIndex = clickedButtonIndex;
  // Forgets the pause of an earlier share, whose time would otherwise make this one look long
  // enough.
  lastMinimize.reset();
  ShareTextOrScreenShotManager::instance->ShareGameViaWhatsapp("");
}

// Pauses count only after a tap on a share button. Leaving the app for another reason changes
// nothing.
void ShareAndEarnCashManager::OnApplicationPause(bool paused) {
  if (isSharingStart) paused ? GoToMinimize() : GoToMaximize();
}

void ShareAndEarnCashManager::GoToMinimize() { lastMinimize = Clock::instance->UnixMilliseconds(); }

// Ends the share that was begun, whether or not it counts. A later pause needs a new tap to be
// measured.
void ShareAndEarnCashManager::GoToMaximize() {
  isSharingStart = false;
  const int64_t now = Clock::instance->UnixMilliseconds();
  // Without a recorded pause the time is 0. Whole seconds count, so 9.9 s away is taken as 9.
  const int64_t minimizedSeconds = (now - lastMinimize.value_or(now)) / 1000;
  // A stay shorter than the limit leaves the button enabled, and the user can try that share
  // again.
  EnableOrDisableShareInWhatsAppGroupButton(minimizedSeconds < TIMELIMITE,
                                            currentClickedShareInWhatsAppGroupButtonIndex);
}

void ShareAndEarnCashManager::EnableOrDisableShareInWhatsAppGroupButton(bool isStillToDo, int index) const {
  shareInWhatsAppGroupButtonList.at(index).SetInteractable(isStillToDo);
  // Only a share that has just been done can complete the row, so a failed one does not ask.
  if (!isStillToDo) CheckIsTotalShareCompletedOrNot();
}

// A button that can still be tapped stands for a share still to do. One such button is enough to
// keep the number entry closed.
void ShareAndEarnCashManager::CheckIsTotalShareCompletedOrNot() const {
  if (std::ranges::any_of(shareInWhatsAppGroupButtonList, &Node::IsInteractable)) return;
  Log::Debug("Here Show Enter Paytm Number Panel");
  Ui().OpenPanel(Ui().enterPaytmMobileNumberPanelParent);
}

void ShareAndEarnCashManager::EnterPaytmNumberAndRequestToTheServer() const {
  const std::string number = paytmMobileNumber.Text();
  // An empty field is caught before the connection is checked, so this message comes first even
  // when offline.
  if (number.empty()) return Ui().ShowMessage("Please Enter Mobile Number..");
  if (!Ui().CheckIsUserConnectedToInternetAndServer(true)) return;
  // The progress display appears only if the request reports success, so a request that failed
  // does not leave it waiting for an answer.
  if (MultiPlayerManager::instance->RequestAddWhatsAppShare(number)) Ui().ShowProgress("Submitting...");
}

void ShareAndEarnCashManager::ShowNumberAccepted(const std::string& message) const {
  responseAddWhatsAppShareMessageTextRef.SetText(message);
  // Must come before the message is opened, or it would close that too.
  Ui().CloseAllActivePanels();
  Ui().OpenPanel(Ui().shareAndEarnCashPaytmNumberSuccessfullySubmitedPanelParent);
}

// ShowWinners only adds rows, so this has to run before a new list or the old winners stay above
// it.
void ShareAndEarnCashManager::ClearShareAndEarnCashWinnerList() const {
  shareAndEarnCashWinnerListContentParentPanel.DestroyClones();
}

void ShareAndEarnCashManager::ShowWinners(const std::string& monthAndYear,
                                          const std::vector<ContestWinner>& winners) const {
  monthAndYearTextInWinnerList.SetText(monthAndYear);
  // Raised before it is used, so the first winner gets number 1, in the order of the list.
  int number = 0;
  for (const ContestWinner& winner : winners) DrawShareAndEarnCashWinnerList(++number, winner);
  Ui().OpenPanel(Ui().shareAndEarnPaytmCashWinnerListPanelParent);
}

void ShareAndEarnCashManager::DrawShareAndEarnCashWinnerList(int index, const ContestWinner& winner) const {
  // The number in front keeps the names of rows apart when two winners have the same user name.
  const Node row = shareAndEarnCashWinnerListContentPanel.Clone(Concat(index, '_', winner.userName));
  row.Find("Image_NumberBackImage/Text_Number").SetText(ToText(index));
  row.Find("Text_UserName").SetText(winner.userName);
  row.Find("Text_WinPrice").SetText("Win : " + winner.prize);
  SetUserProfileImageForShareAndEarnCashWinnerList(winner, row.Find("Image_ProfileBackImage/RawImage_ProfilePic"));
}

// Picks the picture in three steps: the winner's own image address, then the signed-in user's
// current picture if the winner is that user, and else a built-in avatar.
void ShareAndEarnCashManager::SetUserProfileImageForShareAndEarnCashWinnerList(const ContestWinner& winner,
                                                                               const Node& picture) {
  UserManager& users = *UserManager::instance;
  if (!winner.imageUrl.empty()) return users.SetUserProfileDp(winner.userId, picture, 0, winner.imageUrl);

  const MyData& user = MultiPlayerManager::instance->myData;
  if (winner.userId == user.userID) {
    return users.SetUserProfileDp(user.userID, picture, user.profileDpIndex, user.profileUrl);
  }
  // Drawn at random for each row, so the same winner may look different the next time the list is
  // shown.
  picture.SetPicture(BuiltInAvatar(Random::instance->Between(1, kLastAvatar)));
}
