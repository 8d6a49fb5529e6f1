// UIManager: the panel on which granted coins and diamonds are collected.
#include "lobby/panels/ui_manager.h"
#include "lobby/rewards/position_animation.h"
#include "platform/log.h"
#include "server/multi_player_manager.h"

namespace {

constexpr const char* kCollectCoins = "Button_CollectCoinRewards";
constexpr const char* kCollectDiamonds = "Button_CollectDiamondRewards";
constexpr const char* kCollectBoth = "Button_CollectBothRewards";
constexpr const char* kSingleCoin = "Image_CoinOrDiamondAmountBack/Image_Coin";
constexpr const char* kSingleDiamond = "Image_CoinOrDiamondAmountBack/Image_Diamond";

}  // namespace

void UIManager::BindRewardsCollection() {
  SetPanelRules(rewardsCollectionPanelParent,
                {.tearDown = [this] { OfferNextGrantSoon(); }, .blocksBackKeyOn = {Screen::Lobby, Screen::Online}});
  rewardCard_.Find(kCollectCoins).BindTap([this] { CollectCoinRewards(); });
  rewardCard_.Find(kCollectDiamonds).BindTap([this] { CollectDiamondRewards(); });
  rewardCard_.Find(kCollectBoth).BindTap([this] { CollectCoinAndDiamondBothReward(); });
}

void UIManager::SetRewardsCollectionOnPanel(const std::string& rewardsCoins, const std::string& rewardsDiamond,
                                            bool isCoinAndDiamondBothRewarded, bool isCoinRewarded,
                                            const std::string& message) {
  Log::Debug("SetRewardsCollectionOnPanel");
  // Filling the panel again would lose the grant on offer, so a new one waits until that has been collected.
  waitingGrants_.push_back({rewardsCoins, rewardsDiamond, isCoinAndDiamondBothRewarded, isCoinRewarded, message,
                            MultiPlayerManager::instance->USER_ID});
  // The caller opens the panel, for the grant that has waited longest.
  if (!rewardsCollectionPanelParent.IsActive()) FillWithNextGrant();
}

void UIManager::OfferNextGrantSoon() {
  tasks.After(0, [this] { OfferNextGrant(); });
}

// A message is read before the next grant: the one that closed the panel of the grant before, say, as a refused
// profile update does. Its closing offers the grant again.
void UIManager::OfferNextGrant() {
  // The server credited them, and their account sees the balances at its next sign-in.
  const MultiPlayerManager& server = *MultiPlayerManager::instance;
  const bool isSignedIn = MultiPlayerManager::StoredSignInKind() != LOGOUT;
  std::erase_if(waitingGrants_, [&](const Grant& grant) { return !isSignedIn || grant.userId != server.USER_ID; });
  if (waitingGrants_.empty() || rewardsCollectionPanelParent.IsActive() || messageDialoguePanel.IsActive()) return;
  FillWithNextGrant();
  OpenPanel(rewardsCollectionPanelParent);
}

void UIManager::FillWithNextGrant() {
  FillRewardsCollectionPanel(waitingGrants_.front());
  waitingGrants_.pop_front();
}

void UIManager::FillRewardsCollectionPanel(const Grant& grant) {
  const auto& [coins, diamonds, both, isCoins, message, userId] = grant;
  const auto offer = [this](const char* button, bool shown) {
    rewardCard_.Find(button).SetInteractable(true);
    rewardCard_.Find(button).SetActive(shown);
  };
  offer(kCollectBoth, both);
  offer(kCollectCoins, !both && isCoins);
  offer(kCollectDiamonds, !both && !isCoins);
  rewardCard_.Find("Text_CongratulationMessage").SetText(message);
  bothRewards_.SetActive(both);
  singleReward_.SetActive(!both);

  if (both) {
    bothRewards_.Find("Image_CoinAmountBack/Text_CoinAmount").SetText(coins);
    bothRewards_.Find("Image_DiamondAmountBack/Text_DiamondAmount").SetText(diamonds);
    return;
  }
  singleReward_.Find(kSingleCoin).SetActive(isCoins);
  singleReward_.Find(kSingleDiamond).SetActive(!isCoins);
  singleReward_.Find("Text_CoinOrDiamondAmount").SetText(isCoins ? PutCommaIntoString(coins) : diamonds);
}

void UIManager::ShowReward(bool coins, const std::string& amount, const std::string& message) {
  SetRewardsCollectionOnPanel(amount, amount, false, coins, message);
  OpenPanel(rewardsCollectionPanelParent);
}

void UIManager::CollectCoinRewards() {
  rewardCard_.Find(kCollectCoins).SetInteractable(false);
  FlyReward(true, singleReward_.Find(kSingleCoin));
}

void UIManager::CollectDiamondRewards() {
  rewardCard_.Find(kCollectDiamonds).SetInteractable(false);
  FlyReward(false, singleReward_.Find(kSingleDiamond));
}

void UIManager::CollectCoinAndDiamondBothReward() {
  Log::Into();
  rewardCard_.Find(kCollectBoth).SetInteractable(false);
  FlyReward(true, bothRewards_.Find("Image_CoinAmountBack/Image_Coin"));
  FlyReward(false, bothRewards_.Find("Image_DiamondAmountBack/Image_Diamond"));
}

void UIManager::FlyReward(bool coins, const Node& picture) {
  tasks.Start(PositionAnimation::instance->DoGetCoinOrDiamondRewardsAnimation(coins, picture.WorldPosition()));
}
