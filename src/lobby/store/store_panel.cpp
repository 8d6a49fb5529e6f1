// UIManager: the store panel, and the ways into it.
#include "lobby/panels/ui_manager.h"
#include "lobby/store/admob_manager.h"
#include "lobby/store/in_app_manager.h"
#include "platform/log.h"
#include "platform/services/device.h"
#include "server/amount.h"

namespace {

constexpr int kCoinsTab = 0;
constexpr int kDiamondsTab = 1;

// For display only: AddOffer names the offer after the amount as the server wrote it.
std::string CompactAmount(const std::string& amount) { return UIManager::FormatPriceValue(ReadGroupedAmount(amount)); }

// Copies the shelf's "Offer" node and fills in what coins and diamonds have in common. The text of
// the amount is left to the caller, since its node has a different name on each shelf. An amount
// of "500" at a price of "$1" gives a node named "500_$1".
Node AddOffer(const Node& shelf, int index, const std::string& amount, const std::string& price,
              const std::string& productId) {
  const Node offer = shelf.Find("Offer").Clone(amount + "_" + price);
  offer.SetNumber("place", index);
  offer.Find("Text_NoOfRupees").SetText(price);
  // The id is captured by value, because the tap comes long after the caller's string may have
  // gone.
  offer.BindTap([productId] { InAppManager::instance->BuyProductID(productId); });
  return offer;
}

}  // namespace

void UIManager::BindStore() {
  // The video button is set up through the panel's rules, so its state is judged then and not once
  // at binding.
  SetPanelRules(getMoreCoinsOrDiamondsPanel, {.setUp = [this] { OfferStoreVideo(); }});
  storeCard_.Find("Button_GetCoins").BindTap([this] { DoToggleListInGetMoreCoinsOrDiamondsPanel(kCoinsTab); });
  storeCard_.Find("Button_GetDiamonds").BindTap([this] { DoToggleListInGetMoreCoinsOrDiamondsPanel(kDiamondsTab); });
  watchVideoButtonRef.BindTap([] { AdmobManager::instance->ShowRewardVideo(); });
  const Node restore = storeCard_.Find("Button_RestorePurchases");
  // The button is shown only where RestorePurchases does its work: on other platforms that method
  // just logs and returns.
  restore.SetActive(Device::instance->Platform() == PlatformKind::Ios);
  restore.BindTap([] { InAppManager::instance->RestorePurchases(); });

  AddStoreEntry(mainMenuCanvasParent.Find("Panel_BottomBar/Button_Store"), kCoinsTab);
  for (const auto& [name, tab] :
       {std::pair{"Image_CoinBackPanel", kCoinsTab}, {"Image_DiamondBackPanel", kDiamondsTab}}) {
    for (const Node& pill : Node::Root().FindAll(name)) {
      // Panels of these names occur in several places, and only those flagged "plus" lead to the
      // store. The others just show a balance.
      if (pill.Flag("plus")) AddStoreEntry(pill, tab);
    }
  }
  // Must follow the last AddStoreEntry, as it reaches only the entries collected so far. They stay
  // disabled until PrepareInAppDataUI has drawn the offers.
  EnableStoreEntries(false);
}

void UIManager::AddStoreEntry(const Node& button, int tab) {
  storeEntries_.push_back(button);
  button.BindTap([this, tab] {
    // The tab is chosen before the panel opens, so that it does not appear with the list that was
    // shown last.
    DoToggleListInGetMoreCoinsOrDiamondsPanel(tab);
    OpenPanel(getMoreCoinsOrDiamondsPanel);
  });
}

void UIManager::EnableStoreEntries(bool enabled) const {
  for (const Node& entry : storeEntries_) entry.SetInteractable(enabled);
}

void UIManager::OfferStoreVideo() const {
  const bool isLoaded = AdmobManager::instance->IsRewardVideoAdLoaded();
  watchVideoButtonRef.SetInteractable(isLoaded);
  // With a video at hand there is nothing to request. Otherwise the button stays disabled while
  // one is asked for, and this call does not wait for it.
  if (isLoaded) return;
  Log::Debug("RewardVideoAdNotLoaded");
  AdmobManager::instance->RequestRewardBasedVideo();
}

void UIManager::ShowStoreVideoReward(int coins) const {
  storeCard_.Find("Panel_BottomPanelWatchVideo/Image_CoinBackImage/Text_NoOfCoins")
      .SetText(PutCommaIntoString(coins) + " Coins");
}

// Each call adds an offer and replaces none, so a product drawn twice would appear twice.
// OnInitialized sees to it that the offers are drawn once.
void UIManager::DrawUIOfGetMoreCoinsInPanel(int index, const std::string& amount, const std::string& price,
                                            const std::string& productId) const {
  Log::Into();
  const Node offer = AddOffer(getMoreCoinsContentPanelListParentRef, index, amount, price, productId);
  offer.Find("Text_NoOfCoins").SetText(CompactAmount(amount) + " Coins");
}

void UIManager::DrawUIOfGetMoreDiamondsInPanel(int index, const std::string& amount, const std::string& price,
                                               const std::string& productId) const {
  Log::Into();
  const Node offer = AddOffer(getMoreDiamondsContentPanelListParentRef, index, amount, price, productId);
  offer.Find("Text_NoOfDiamonds").SetText(CompactAmount(amount) + " Diamonds");
}

void UIManager::DoToggleListInGetMoreCoinsOrDiamondsPanel(int tab) const {
  Log::Debug("Into DoToggleListInGetMoreCoinsOrDiamondsPanel = ", tab);
  // Any tab other than kCoinsTab counts as diamonds. Both buttons and both shelves are set each
  // time, so the result does not depend on what was shown before.
  const bool coins = tab == kCoinsTab;
  Log::Debug(coins ? "Coins List" : "Diamonds List");
  storeCard_.Find("Button_GetCoins").SetOn(coins);
  storeCard_.Find("Button_GetDiamonds").SetOn(!coins);
  getMoreCoinsContentPanelListParentRef.SetActive(coins);
  getMoreDiamondsContentPanelListParentRef.SetActive(!coins);
}
