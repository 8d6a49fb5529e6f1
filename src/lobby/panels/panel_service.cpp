// UIManager: opening and closing panels, the message dialogue and the progress panel.
#include <algorithm>
#include <utility>

#include "lobby/panels/stack_manager.h"
#include "lobby/panels/ui_manager.h"
#include "lobby/sound_manager.h"
#include "lobby/store/admob_manager.h"
#include "platform/log.h"
#include "platform/services/preferences.h"
#include "social/user_manager.h"

namespace {

constexpr float kSpinnerSeconds = 1.5f;
constexpr const char* kOkButton = "Panel_PanelImage/Button_Ok";
constexpr const char* kMessageText = "Panel_PanelImage/Text_DialogueMessage";
constexpr const char* kMatchChatPanel = "chatPanelParent";
constexpr const char* kOnlineValuePicker = "tokenMovablePossibilitiesOptionsDicesParentPanelOfOnlineGamePlay";
constexpr const char* kOfflineValuePicker = "tokenMovablePossibilitiesOptionsDicesParentPanelOfOfflineGamePlay";
constexpr const char* kFriendChatNotifications = "globalChatListNotificationPanelParent";

}  // namespace

// Rules are bound to panels here, and the hooks run later, from OpenPanel and ClosePanel. Each
// Button_Close found under Panels at this moment closes the top of the stack, whichever panel the
// button belongs to.
UIManager::UIManager() {
  for (const Node& button : Node::Root().Find("Panels").FindAll("Button_Close")) {
    button.BindTap([this] { CloseCurrentActivePanel(); });
  }
  messageDialoguePanel.Find(kOkButton).BindTap([this] { PressOk(); });

  const std::vector everyScreen = {Screen::Lobby, Screen::Online, Screen::Offline, Screen::Tutorial};
  SetPanelRules(messageDialoguePanel, {.setUp = [this] { ResetMessageDialogue(); },
                                       .tearDown = [this] { OfferNextGrantSoon(); },
                                       .blocksBackKeyOn = everyScreen});
  // ClosePanel runs this teardown on each way of closing, so the long-wait timer and its note end
  // together with the panel, and the emptied text is what ProgressMessage then returns.
  SetPanelRules(progressPanel, {.tearDown =
                                    [this] {
                                      DoLoadingProgressAnimation("", false);
                                      EndLongWait();
                                    },
                                .blocksBackKeyOn = everyScreen});
  // The teardown drops acceptedChallenge however the panel closes, so code that needs the
  // challenge must read it before closing.
  SetPanelRules(confirmationPanel, {.setUp = [this] { AskForConfirmation(); },
                                    .tearDown = [] { UserManager::instance->acceptedChallenge.reset(); },
                                    .blocksBackKeyOn = everyScreen});
  BindConfirmation();
  BindLongWait();
  BindPlayerProfile();
  BindResults();
  BindRewardsCollection();
  BindStore();
  BindAccountPanels();
}

void UIManager::Start() { Preferences::instance->SetIntIfAbsent(PREFS_CHECK_PLAY_GAME_TUTORIAL, 0); }

// Online is asked first, then Offline, then Tutorial. Lobby is the answer when none of the three
// parents is active.
Screen UIManager::CurrentScreen() const {
  if (gamePlayParent.IsActive()) return Screen::Online;
  if (offlineGamePlayParent.IsActive()) return Screen::Offline;
  return tutorialGamePlayParent.IsActive() ? Screen::Tutorial : Screen::Lobby;
}

Node UIManager::PanelNamed(std::string_view name) { return Node::Root().Find("Panels").Find(name); }

// A second set of rules for the same panel is logged and stored, but RulesOf finds the first, so
// the second has no effect. Do not call this from a hook: OpenPanel and CloseCurrentActivePanel
// hold a reference into panelRules_ while hooks run, and growing the vector would invalidate it.
void UIManager::SetPanelRules(const Node& panel, PanelRules rules) {
  if (&RulesOf(panel) != &RulesOf({})) Log::Diagnostic(panel.Name() + " already has rules");
  panelRules_.emplace_back(panel, std::move(rules));
}

const PanelRules& UIManager::RulesOf(const Node& panel) const {
  // A single static object, because SetPanelRules compares addresses to tell "no rules" from rules
  // that were set.
  static const PanelRules kNothingSpecial;
  const auto entry = std::ranges::find(panelRules_, panel, &std::pair<Node, PanelRules>::first);
  return entry == panelRules_.end() ? kNothingSpecial : entry->second;
}

// A panel that is already open is left where it lies, and its setUp does not run again. For a
// sliding panel the stack is asked, since such a panel stays active while closed.
void UIManager::OpenPanel(const Node& panel) {
  Log::Debug("Into OpenPanel = ", panel.Name());
  const PanelRules& rules = RulesOf(panel);
  if (rules.slide ? StackManager::instance->Contains(panel) : panel.IsActive()) return;

  if (rules.slide) {
    Log::Debug(panel.Name() == kMatchChatPanel ? "CHAT PANEL OPENED" : "GLOBAL CHAT PANEL OPENED");
  } else {
    Log::Debug("Push Into Stack = ", panel.Name());
  }
  panel.SetActive(true);
  StackManager::instance->Push(panel);
  // The panel is already active and on the stack here, so setUp may rely on both. Contents that
  // setUp resets have to be filled in after OpenPanel returns.
  if (rules.setUp) rules.setUp();
  // A sliding panel leaves here, before the banner is considered.
  if (rules.slide) return rules.slide(true);
  if (IsBannerWith(panel)) AdmobManager::ShowBanner();
}

// A wait, a match's value picker, the lucky die and the sign-in would have no banner under them.
bool UIManager::IsBannerWith(const Node& panel) const {
  if (panel == progressPanel) return false;
  if (offlineGamePlayParent.IsActive()) return panel.Name() != kOfflineValuePicker;
  if (gamePlayParent.IsActive()) return panel.Name() != kOnlineValuePicker;
  return panel != luckyDicePanelParent && panel != loginPanel && panel.Name() != kFriendChatNotifications;
}

// The banner goes even when the stack is empty or mayClose refuses. The panel's closedAlone runs
// last, with the panel off the stack, so it can open another one.
void UIManager::CloseCurrentActivePanel() {
  AdmobManager::HideBanner();
  const Node panel = StackManager::instance->Peek();
  if (!panel) return;
  if (panel != progressPanel) SoundManager::instance->PlayButtonClickSound();

  const PanelRules& rules = RulesOf(panel);
  if (rules.mayClose && !rules.mayClose()) return;
  ClosePanel(panel);
  if (rules.closedAlone) rules.closedAlone();
}

void UIManager::CloseAllActivePanels() {
  // As closing them one by one does: the banner hook with each panel, and once more for the empty stack.
  AdmobManager::HideBanner();
  // The top is read anew each round because a teardown may change the stack. Neither mayClose nor
  // closedAlone is asked on this path.
  while (!StackManager::instance->IsEmpty()) {
    ClosePanel(StackManager::instance->Peek());
    AdmobManager::HideBanner();
  }
  // A reward that was granted but not yet collected has lost its panel, and will not fly to the wallet.
  DisplayOwnCoinAndDiamondValueInTheWholeGame();
}

void UIManager::CloseAllAboveAResult() {
  const auto holdsResult = [this](const Node& panel) {
    const PanelRules& rules = RulesOf(panel);
    return rules.holdsResult && rules.holdsResult();
  };
  const std::vector<Node> open = StackManager::instance->Panels();
  // The loop below needs a result panel to stop at. On an emptied stack Peek gives an empty node,
  // which has no holdsResult, and the loop would not end. With A, result, B, C from bottom to top,
  // C and then B are closed.
  if (std::ranges::none_of(open, holdsResult)) return CloseAllActivePanels();
  AdmobManager::HideBanner();
  while (!holdsResult(StackManager::instance->Peek())) {
    ClosePanel(StackManager::instance->Peek());
    AdmobManager::HideBanner();
  }
}

void UIManager::ClosePanelIfOpen(const Node& panel) {
  if (StackManager::instance->Contains(panel)) ClosePanel(panel);
}

// The teardown runs while the panel is still on the stack and active. It runs even if the panel is
// not on the stack, so use ClosePanelIfOpen when in doubt. Do not pass an element of
// StackManager's own vector: Remove erases it, and the reference is used again afterwards.
void UIManager::ClosePanel(const Node& panel) {
  Log::Debug("CloseCurrentActivePanel = ", panel.Name());
  const PanelRules& rules = RulesOf(panel);
  if (rules.tearDown) rules.tearDown();
  StackManager::instance->Remove(panel);
  rules.slide ? rules.slide(false) : panel.SetActive(false);
}

bool UIManager::IsOnTop(const Node& panel) const {
  // The check for an empty stack keeps an empty node from matching the empty node that Peek would
  // return.
  return !StackManager::instance->IsEmpty() && StackManager::instance->Peek() == panel;
}

bool UIManager::TopPanelBlocksBackKey(Screen screen) const {
  // With no panel open, Peek gives an empty node, whose default rules list no screens, so the back
  // key is not blocked.
  return std::ranges::count(RulesOf(StackManager::instance->Peek()).blocksBackKeyOn, screen) > 0;
}

void UIManager::MessageDialogue(const std::string& message) {
  messageDialoguePanel.Find(kMessageText).SetText(message);
}

void UIManager::ShowMessage(const std::string& message) {
  // Opening comes first because setUp clears the Ok actions and restores the button label. If the
  // dialogue is already open, only its text changes.
  OpenPanel(messageDialoguePanel);
  MessageDialogue(message);
}

void UIManager::WithdrawMessage(const std::string& message) {
  if (!StackManager::instance->Contains(messageDialoguePanel)) return;
  // Another message may have replaced this one since, and that one must stay.
  if (messageDialoguePanel.Find(kMessageText).Text() != message) return;
  // The list is taken out before closing and run after it, the same order as in PressOk. The
  // dialogue may lie under another panel here, so it is closed by name and not as the top.
  const std::vector<Action> actions = std::exchange(okActions_, {});
  ClosePanel(messageDialoguePanel);
  for (const Action& action : actions) action();
}

void UIManager::AddOkAction(Action action) { okActions_.push_back(std::move(action)); }

void UIManager::ResetMessageDialogue() {
  messageDialoguePanel.Find(kOkButton).Find("Text").SetText("Ok");
  okActions_.clear();
}

void UIManager::PressOk() {
  // An action may open the dialogue again, and add to the list.
  const std::vector<Action> actions = std::exchange(okActions_, {});
  // Closing comes before the actions. An action that shows a new message would otherwise find the
  // dialogue still active, and its message would be closed right after.
  CloseCurrentActivePanel();
  for (const Action& action : actions) action();
}

void UIManager::DoLoadingProgressAnimation(const std::string& message, bool spinning) {
  Log::Debug("DoProgressAnimation = ", spinning);
  progressPanel.Find("Text_Message").SetText(message);
  const Node spinner = progressPanel.Find("Image_Progress");
  // Each new text comes through here too, so the running spin is cancelled before another starts.
  CancelTweens(spinner);
  if (spinning) tasks.Tween(spinner).Spin(-360, kSpinnerSeconds);
}

void UIManager::ShowProgress(const std::string& message) {
  // The wait is the panel's: a new text on the open panel is more of the same wait.
  if (!progressPanel.IsActive()) AwaitLongWait();
  // This makes the panel active, so the check above has to come before it, or the long-wait timer
  // would not start.
  OpenPanel(progressPanel);
  DoLoadingProgressAnimation(message, true);
}

void UIManager::CloseProgress() { ClosePanelIfOpen(progressPanel); }

std::string UIManager::ProgressMessage() const { return progressPanel.Find("Text_Message").Text(); }
