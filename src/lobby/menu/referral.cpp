// MainMenuCanvas: the user's referral code, entering a friend's, and the bonus that either brings.
#include <algorithm>
#include <cctype>

#include "lobby/menu/main_menu_canvas.h"
#include "lobby/panels/ui_manager.h"
#include "lobby/rewards/position_animation.h"
#include "lobby/share_manager.h"
#include "platform/text.h"
#include "server/multi_player_manager.h"
#include "server/plugin_wrapper.h"

namespace {

// Handles the panel with the user's own code, the entry of a friend's code and the claim of the
// bonus. Controls are found by path when needed, and ownReferralCode is kept so that the user's
// own code can be turned away before a request is sent. Whether the enter button can be pressed
// also serves as the record of a code already used, and the line about joining is worded from it.
// Coin amounts come from gameSettings at the moment a text is written.
constexpr const char* kOwnCode = "Image_ReferralCodeBack/Text_ReferralCode";
constexpr const char* kEnterCodeButton = "Button_EnterReferralCode";
constexpr const char* kChestChip = "Panel_MegicChestParent/Image_MegicChestBackRotationChip";

const GameSettings& Settings() { return MultiPlayerManager::instance->gameSettings; }
Node ReferCard() { return UIManager::instance->referAndEarnPanelParent.Find("Panel_ReferAndEarn"); }
Node SubmitCard() { return UIManager::instance->submitReferralCodePanelParent.Find("Panel_JoinUsingReferralCode"); }
Node BonusCard() { return UIManager::instance->referralBonusPanelParent.Find("Panel_ReferralBonus"); }
Node CodeField() { return SubmitCard().Find("InputField_EnterReferralCode"); }

bool EqualIgnoringCase(const std::string& one, const std::string& other) {
  // Taking the letter as unsigned char matters: tolower is undefined for negative values other
  // than EOF, which bytes above 127 become where char is signed.
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  // Lowers both sides letter by letter, so "Ab1" equals "aB1"; texts of different length are
  // unequal.
  return std::ranges::equal(one, other, {}, lower, lower);
}

// Reads the button's state instead of being told it, so a caller that changes the button has to do
// that first.
void ShowJoinInfo(const std::string& coins) {
  const bool mayEnter = ReferCard().Find(kEnterCodeButton).IsInteractable();
  const Node info = ReferCard().Find("Text_JoinUsingCodeInfoTexts");
  info.SetText(mayEnter ? "Enter friends code and get " + coins + " coins" : "You have already used referral code");
}

void BindSharing() {
  const Node card = ReferCard();
  // The card is captured by value, as the handler outlives this function's local.
  card.Find("Button_ShareReferralCode").BindTap([card] {
    ShareTextOrScreenShotManager::instance->ShareReferralCode(card.Find(kOwnCode));
  });
  card.Find("Button_ShareGame").BindTap([] { ShareTextOrScreenShotManager::instance->ShareGame(); });
  card.Find("Button_ShareMessenger").BindTap([] { PluginWrapper::instance->ShareMassanger(); });
  card.Find("Button_ShareFacebook").BindTap([card] {
    // The reward is asked for just while the offer is visible, which ShowShareLinkOffer ties to a
    // description that isn't empty. The sharing itself goes ahead either way.
    if (card.Find("Text_ShareLinkOffer").IsActive()) MultiPlayerManager::instance->RequestForShareLinkReward();
    PluginWrapper::instance->ShareFacebook();
  });
}

}  // namespace

void MainMenuCanvas::BindReferral() {
  UIManager& ui = *UIManager::instance;
  menu_.Find("Panel_BottomBar/Button_Refer").BindTap([this] { OpenInviteReferAndEarnPanelFromBottomBarPanel(); });
  ReferCard().Find(kEnterCodeButton).BindTap([&ui] { ui.OpenPanel(ui.submitReferralCodePanelParent); });
  SubmitCard().Find("Button_Submit").BindTap([this] { SubmitReferralCode(); });
  CodeField().BindSubmit([this, &ui] {
    // The field can still report a submit while another panel lies over this one; the check keeps
    // that from sending the code again from underneath.
    if (ui.IsOnTop(ui.submitReferralCodePanelParent)) SubmitReferralCode();
  });
  BonusCard().Find("Button_ClaimBonus").BindTap([this] { ClaimReferralBonus(); });
  BindSharing();

  const auto emptyField = [] {
    CodeField().SetText("");
    CodeField().SetFocus(true);
  };
  ui.SetPanelRules(ui.submitReferralCodePanelParent, {.setUp = emptyField});
  // Keeps the back key from dismissing the bonus in the lobby before it is claimed.
  ui.SetPanelRules(ui.referralBonusPanelParent, {.blocksBackKeyOn = {Screen::Lobby}});
}

void MainMenuCanvas::OpenInviteReferAndEarnPanelFromBottomBarPanel() {
  UIManager& ui = *UIManager::instance;
  if (ui.CheckIsUserConnectedToInternetAndServer(true)) ui.OpenPanel(ui.referAndEarnPanelParent);
}

void MainMenuCanvas::SetOwnReferralCodeToTheReferAndEarnPanel(const std::string& code) {
  ownReferralCode = code;
  ReferCard().Find(kOwnCode).SetText(code);
}

void MainMenuCanvas::EnableDisableEnterRoomCodeButtonOnReferAndEarnPanel(bool on) {
  ReferCard().Find(kEnterCodeButton).SetInteractable(on);
  // Must come after the button is set, because ShowJoinInfo chooses its wording from the button.
  ShowJoinInfo(ToText(Settings().referralSenderCoinAmount));
}

void MainMenuCanvas::SetReferralCodeSenderAndReceiverCoinAmountToTheReferAndEarnPanel() {
  // The roles are easily mixed up: the user who invites is promised the receiver amount, and the
  // one who enters a friend's code the sender amount.
  const std::string coinsPerFriend = UIManager::PutCommaIntoString(Settings().referralReceiverCoinAmount);
  ReferCard().Find("Text_ShareCodeInfoTexts").SetText("Invite your friends and get " + coinsPerFriend + " coins");
  ShowJoinInfo(UIManager::PutCommaIntoString(Settings().referralSenderCoinAmount));
}

void MainMenuCanvas::ShowShareLinkOffer(const std::string& description) {
  const Node offer = ReferCard().Find("Text_ShareLinkOffer");
  offer.SetText(description);
  // An empty description hides the offer, and with it goes the reward request of the Facebook
  // button.
  offer.SetActive(!description.empty());
}

void MainMenuCanvas::SubmitReferralCode() {
  UIManager& ui = *UIManager::instance;
  const std::string code = CodeField().Text();
  if (!ui.CheckIsUserConnectedToInternetAndServer(true)) return;
  if (code.empty()) return ui.ShowMessage("Please enter referral code..");
  // A user whose code is "AB12" is stopped on typing "ab12" as well. While ownReferralCode is
  // still empty nothing matches, since an empty entry has been refused above.
  if (EqualIgnoringCase(code, ownReferralCode)) return ui.ShowMessage("Please don't enter your own referral code..");
  if (MultiPlayerManager::instance->RequestForSubmitReferralCode(code)) ui.ShowProgress("Submitting...");
}

void MainMenuCanvas::SetReferralBonusPanel(const std::string& amount, bool showMessage, const std::string& message) {
  const Node card = BonusCard();
  // Undoes the lock that ClaimReferralBonus sets, as the same card serves the next bonus.
  card.Find("Button_ClaimBonus").SetInteractable(true);
  card.Find("Text_ReceiverCoinMessage").SetActive(showMessage);
  card.Find("Text_ReceiverCoinMessage").SetText(showMessage ? message : "");
  card.Find("Text_ClaimCoinAmount").SetText(UIManager::PutCommaIntoString(amount));
  DoDailyBonusAndRewardsMagicChestBackChipAnimation(true, card.Find(kChestChip));
}

void MainMenuCanvas::ClaimReferralBonus() {
  const Node card = BonusCard();
  // Locked before the animation starts, so a second tap can't start it again.
  card.Find("Button_ClaimBonus").SetInteractable(false);
  const Vec2 coin = card.Find("Image_CoinAmountBack/Image_Coin").WorldPosition();
  tasks.Start(PositionAnimation::instance->DoGetCoinOrDiamondRewardsAnimation(true, coin));
  DoDailyBonusAndRewardsMagicChestBackChipAnimation(false, card.Find(kChestChip));
}
