#include "lobby/store/in_app_manager.h"

#include <algorithm>
#include <utility>

#include "lobby/bonuses/lucky_dice_manager.h"
#include "lobby/panels/ui_manager.h"
#include "platform/log.h"
#include "platform/services/device.h"
#include "platform/services/preferences.h"
#include "server/multi_player_manager.h"

namespace {

constexpr int kOffersOfAKind = 6;

void AILog(const auto&... pieces) { Log::Debug("AI : ", pieces...); }

std::vector<InAppData*> Catalogue() {
  MultiPlayerManager& server = *MultiPlayerManager::instance;
  std::vector<InAppData*> all;
  for (InAppData& product : server.inAppCoinData) all.push_back(&product);
  for (InAppData& product : server.inAppDiamondData) all.push_back(&product);
  all.push_back(&server.inAppLuckyDiceData);
  return all;
}

const InAppData* FindInCatalogue(const std::string& productId) {
  const std::vector<InAppData*> all = Catalogue();
  const auto product = std::ranges::find(all, productId, &InAppData::productName);
  return product == all.end() ? nullptr : *product;
}

// Draws the first products of a list that the store sells.
void DrawOffers(const std::vector<InAppData>& products, auto draw) {
  int index = 0;
  for (const InAppData& product : products) {
    if (index == kOffersOfAKind) return;
    if (!product.productMetadata) continue;
    (UIManager::instance->*draw)(index++, product.productDisplayValue, product.productMetadata->localizedPrice,
                                 product.productName);
  }
}

std::string StoredReceipt() { return Preferences::instance->GetString(InAppManager::PREFS_LASTPURCHASERECIPT); }

// Tells whether it has reached the disk.
bool StoreReceipt(const std::string& receipt, const std::string& userId) {
  Preferences& preferences = *Preferences::instance;
  preferences.SetString(InAppManager::PREFS_LASTPURCHASERECIPT, receipt);
  preferences.SetString(InAppManager::PREFS_LASTPURCHASEUSERID, userId);
  return preferences.Save();
}

}  // namespace

void InAppManager::InitializePurchasing(const std::vector<InAppData>& coins, const std::vector<InAppData>& diamonds,
                                        const InAppData& luckyDice) {
  Log::Debug("In app products are initializing..");
  if (IsInitialized()) return;
  std::vector<ProductDefinition> consumables;
  const auto declare = [&consumables](const InAppData& product, const char* noun) {
    if (product.productName.empty()) return;
    consumables.push_back({product.productName, product.productDisplayValue + noun, product.productPrice});
  };
  for (const InAppData& product : coins) declare(product, " Coins");
  for (const InAppData& product : diamonds) declare(product, " Diamonds");
  declare(luckyDice, " Lucky Dice");
  Billing::instance->Initialize(consumables, *this);
}

void InAppManager::OnInitialized(const std::vector<StoreProduct>& products) {
  AILog("OnInitialized: PASS");
  if (std::exchange(isInAppDataRegistered, true)) return;
  storeProducts_ = products;
  for (InAppData* listed : Catalogue()) {
    const auto product = std::ranges::find(products, listed->productName, &StoreProduct::id);
    if (product != products.end()) listed->productMetadata = *product;
  }
  PrepareInAppDataUI();
}

void InAppManager::OnInitializeFailed(const std::string& reason) {
  AILog("OnInitializeFailed InitializationFailureReason:", reason);
}

void InAppManager::PrepareInAppDataUI() const {
  const MultiPlayerManager& server = *MultiPlayerManager::instance;
  DrawOffers(server.inAppCoinData, &UIManager::DrawUIOfGetMoreCoinsInPanel);
  DrawOffers(server.inAppDiamondData, &UIManager::DrawUIOfGetMoreDiamondsInPanel);
  if (const InAppData& dice = server.inAppLuckyDiceData; dice.productMetadata) {
    LuckyDiceManager::instance->SetGetMoreLuckyDiceInAppButton(dice.productDisplayValue,
                                                               dice.productMetadata->localizedPrice, dice.productName);
  }
  UIManager::instance->EnableStoreEntries(true);
}

void InAppManager::BuyProductID(const std::string& productId) {
  if (!IsInitialized()) {
    AILog("BuyProductID FAIL. Not initialized.");
    return UIManager::instance->ShowMessage("Buy Product FAIL.Products Not initialized.");
  }
  const auto product = std::ranges::find(storeProducts_, productId, &StoreProduct::id);
  if (product == storeProducts_.end() || !product->availableToPurchase) {
    const char* failure =
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase";
    AILog(failure);
    return UIManager::instance->ShowMessage(failure);
  }
  AILog("Purchasing product asychronously: '", productId, "'");
  Billing::instance->Buy(productId);
}

PurchaseProcessingResult InAppManager::ProcessPurchase(const Purchase& purchase) {
  using enum PurchaseProcessingResult;
  if (!FindInCatalogue(purchase.productId)) {
    AILog("ProcessPurchase: FAIL. Unrecognized product: '", purchase.productId, "'");
    return Complete;
  }
  // An earlier run stored this receipt, and ended before it could tell the store.
  if (purchase.receipt == StoredReceipt()) return Complete;

  const bool isSignedIn = hasSignedIn_ && MultiPlayerManager::StoredSignInKind() != LOGOUT;
  if (!isSignedIn || !StoredReceipt().empty()) return Pending;
  if (!StoreReceipt(purchase.receipt, MultiPlayerManager::instance->USER_ID)) {
    StoreReceipt("", "");
    return Pending;
  }
  AILog("ProcessPurchase: PASS. Product: '", purchase.productId, "'");
  UIManager::instance->ShowProgress("Verifying Transaction..");
  PerformPendingInAppPurchaseTask();
  return Complete;
}

void InAppManager::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
  AILog("OnPurchaseFailed: FAIL. Product: '", productId, "', PurchaseFailureReason: ", reason);
}

void InAppManager::PerformPendingInAppPurchaseTask() const {
  MultiPlayerManager& server = *MultiPlayerManager::instance;
  if (server.IsSocketAvailableAndOpen() && !StoredReceipt().empty()) server.RequestRecieptValidation(StoredReceipt());
}

void InAppManager::ResumePurchases() {
  hasSignedIn_ = true;
  const bool isOwn =
      Preferences::instance->GetString(PREFS_LASTPURCHASEUSERID) == MultiPlayerManager::instance->USER_ID;
  if (isOwn) PerformPendingInAppPurchaseTask();
  Billing::instance->DeliverPendingPurchases();
}

void InAppManager::ForgetReceipt() const {
  StoreReceipt("", "");
  Billing::instance->DeliverPendingPurchases();
}

void InAppManager::RestorePurchases() const {
  if (!IsInitialized()) return AILog("RestorePurchases FAIL. Not initialized.");
  if (Device::instance->Platform() != PlatformKind::Ios) {
    return AILog("RestorePurchases FAIL. Not supported on this platform. Current = ",
                 Device::instance->OperatingSystem());
  }
  AILog("RestorePurchases started ...");
  Billing::instance->RestoreTransactions([](bool result) {
    AILog("RestorePurchases continuing: ", result, ". If no further messages, no purchases available to restore.");
  });
}
