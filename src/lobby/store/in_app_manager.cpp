/*
 * Carries a purchase from the tap on an offer to the server's check of its receipt. The products'
 * store data is written into the server's own lists, and the offers are drawn from there. A tap
 * writes the buyer to the preferences before the store is asked. The delivered purchase then
 * becomes a due of that buyer, and only after that is the store told that it is complete. The
 * receipt goes to the server at once if the buyer is signed in, and otherwise at the buyer's next
 * sign-in, through ResumePurchases.
 */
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

// Counts the offers drawn, not the products listed, for coins and for diamonds separately.
constexpr int kOffersOfAKind = 6;
// For a buyer who is still the signed-in user by our record, and only lacks the link.
constexpr const char* kWaitsForTheLink =
    "Thank you! Your purchase is safe, and will be added to your wallet as soon as you are back online.";
constexpr const char* kWaitsForASignIn =
    "Thank you! Your purchase is safe, and will be added to your wallet when you next sign in.";

void AILog(const auto&... pieces) { Log::Debug("AI : ", pieces...); }

// The pointers lead into the server's own lists, so what OnInitialized writes through them is what
// PrepareInAppDataUI later draws. They hold only until one of those lists grows or is replaced, so
// fetch them afresh and do not store them.
std::vector<InAppData*> Catalogue() {
  MultiPlayerManager& server = *MultiPlayerManager::instance;
  std::vector<InAppData*> all;
  for (InAppData& product : server.inAppCoinData) all.push_back(&product);
  for (InAppData& product : server.inAppDiamondData) all.push_back(&product);
  all.push_back(&server.inAppLuckyDiceData);
  return all;
}

// Null for a product that the server does not list. The pointer has the same short life as those
// of Catalogue.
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
    // A product without store data has no price to show. It is passed over without using up a
    // place: if the second of eight products lacks it, products 1, 3, 4, 5, 6 and 7 take places 0
    // to 5.
    if (!product.productMetadata) continue;
    (UIManager::instance->*draw)(index++, product.productDisplayValue, product.productMetadata->localizedPrice,
                                 product.productName);
  }
}

// The account that is signed in, or would be at the next start; empty when the player has signed out.
std::string SignedInUser() {
  const std::string& user = MultiPlayerManager::instance->USER_ID;
  // The id alone does not decide: with LOGOUT as the stored kind the answer is empty, whatever
  // USER_ID holds.
  return MultiPlayerManager::StoredSignInKind() == LOGOUT ? "" : user;
}

// The product that the player chose last, with the account that chose it.
Json ChosenPurchase() {
  // A record that is absent or cannot be parsed becomes an empty Json, so callers need no check of
  // their own.
  return Json::Parse(Preferences::instance->GetString(InAppManager::PREFS_CHOSEN_PURCHASE)).value_or(Json());
}

// The account that paid for a purchase of this product: the one that chose it, else whoever is signed in.
std::string BuyerOf(const std::string& productId) {
  const Json chosen = ChosenPurchase();
  // Both parts must fit. If account A chose the product and B is signed in when it arrives, the
  // answer is A. If the record names another product, or was written with no user, the answer is
  // B.
  if (chosen["productId"].Text() == productId && !chosen["userId"].Text().empty()) return chosen["userId"].Text();
  return SignedInUser();
}

void ForgetChosenPurchase(const std::string& productId) {
  // There is one record for all products, so the end of one purchase must not wipe the buyer of
  // another that was chosen since.
  if (ChosenPurchase()["productId"].Text() != productId) return;
  Preferences::instance->DeleteKey(InAppManager::PREFS_CHOSEN_PURCHASE);
  Preferences::instance->Save();
}

// Whether an earlier run put it on our disk, and ended before it could tell the store.
bool IsOnOurDisk(const std::string& receipt) {
  // Looks through the receipts of all accounts, because the buyer may not be the one who is signed
  // in now.
  return std::ranges::any_of(Dues::instance->Of(DueKind::Receipt), [&receipt](const Due& due) {
    return due.detail[InAppManager::PRODUCT_RECEIPT].Text() == receipt;
  });
}

// The receipt becomes a due of its buyer in the same write that removes it, so that a kill cannot make it two.
void TakeOverEarlierReceipt() {
  Preferences& preferences = *Preferences::instance;
  const std::string receipt = preferences.GetString(InAppManager::PREFS_LASTPURCHASERECIPT);
  const std::string buyer = preferences.GetString(InAppManager::PREFS_LASTPURCHASEUSERID);
  if (receipt.empty()) return;
  // The keys go before the due is added, so that the write made by Add already holds their
  // removal. Removing them afterwards would leave a moment with the receipt in both places.
  preferences.DeleteKey(InAppManager::PREFS_LASTPURCHASERECIPT);
  preferences.DeleteKey(InAppManager::PREFS_LASTPURCHASEUSERID);
  if (Dues::instance->Add(DueKind::Receipt, buyer, {{InAppManager::PRODUCT_RECEIPT, receipt}})) return;
  // Taken over at a later start.
  preferences.SetString(InAppManager::PREFS_LASTPURCHASERECIPT, receipt);
  preferences.SetString(InAppManager::PREFS_LASTPURCHASEUSERID, buyer);
}

}  // namespace

// Runs as the manager is made, so Preferences and Dues must exist before it.
InAppManager::InAppManager() { TakeOverEarlierReceipt(); }

void InAppManager::InitializePurchasing(const std::vector<InAppData>& coins, const std::vector<InAppData>& diamonds,
                                        const InAppData& luckyDice) {
  Log::Debug("In app products are initializing..");
  if (IsInitialized()) return;
  std::vector<ProductDefinition> consumables;
  const auto declare = [&consumables](const InAppData& product, const char* noun) {
    // An entry without a product id cannot be sold, for example a Lucky Dice product that the
    // server did not fill in.
    if (product.productName.empty()) return;
    consumables.push_back({product.productName, product.productDisplayValue + noun, product.productPrice});
  };
  for (const InAppData& product : coins) declare(product, " Coins");
  for (const InAppData& product : diamonds) declare(product, " Diamonds");
  declare(luckyDice, " Lucky Dice");
  // The manager itself is the listener. Only OnInitialized marks it as initialized, so after a
  // failure InitializePurchasing can be called again.
  Billing::instance->Initialize(consumables, *this);
}

void InAppManager::OnInitialized(const std::vector<StoreProduct>& products) {
  AILog("OnInitialized: PASS");
  // The flag is set and tested in one step: a second answer from the store would otherwise add
  // every offer to the shelves again.
  if (std::exchange(isInAppDataRegistered, true)) return;
  storeProducts_ = products;
  // A product that the store does not return keeps no new metadata, and without metadata it is not
  // drawn.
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
  // BindStore leaves the ways into the store disabled. They open here, once there are offers
  // behind them.
  UIManager::instance->EnableStoreEntries(true);
}

void InAppManager::BuyProductID(const std::string& productId) {
  if (!IsInitialized()) {
    AILog("BuyProductID FAIL. Not initialized.");
    return UIManager::instance->ShowMessage("Buy Product FAIL.Products Not initialized.");
  }
  const auto product = std::ranges::find(storeProducts_, productId, &StoreProduct::id);
  // The store's own list decides, not the server's: a product may be listed by the server and
  // still not be for sale.
  if (product == storeProducts_.end() || !product->availableToPurchase) {
    const char* failure =
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase";
    AILog(failure);
    return UIManager::instance->ShowMessage(failure);
  }
  // Set before the store is asked, so that ProcessPurchase can tell this purchase from one left
  // over from earlier.
  currentPurchaseID = productId;
  const std::string buyer = SignedInUser();
  Preferences& preferences = *Preferences::instance;
  // Written before Buy, so that a kill during the payment does not lose who paid. With nobody
  // signed in the user is stored as empty, and BuyerOf then falls back to whoever is signed in at
  // delivery.
  preferences.SetString(PREFS_CHOSEN_PURCHASE, Json{{"productId", productId}, {"userId", buyer}}.Dump());
  // A failed save does not stop the purchase: the buyer is still known while the game runs.
  if (!preferences.Save()) Log::Error("The buyer of the chosen purchase is kept only while the game runs");
  AILog("Purchasing product asychronously: '", productId, "'");
  Billing::instance->Buy(productId);
}

PurchaseProcessingResult InAppManager::ProcessPurchase(const Purchase& purchase) {
  using enum PurchaseProcessingResult;
  // Read before the id is cleared. The first delivery uses up the choice, so a later one of the
  // same product shows no waiting message.
  const bool isChosen = purchase.productId == currentPurchaseID;
  if (isChosen) currentPurchaseID.clear();
  UIManager& ui = *UIManager::instance;
  if (!FindInCatalogue(purchase.productId)) {
    AILog("ProcessPurchase: FAIL. Unrecognized product: '", purchase.productId, "'");
    return Complete;
  }
  // The receipt is already a due, so adding it again would make two of one payment. The store only
  // needs to hear that it can let go.
  if (IsOnOurDisk(purchase.receipt)) return Complete;

  // With no buyer known, or without our disk, the store keeps the purchase and delivers it at the next sign-in.
  const std::string buyer = BuyerOf(purchase.productId);
  const std::optional<Due> receipt =
      buyer.empty() ? std::nullopt
                    : Dues::instance->Add(DueKind::Receipt, buyer, {{PRODUCT_RECEIPT, purchase.receipt}});
  if (!receipt) {
    if (isChosen) ShowWaiting(kWaitsForASignIn, buyer);
    return Pending;
  }
  // Only after the due is written: until then this record is what names the buyer when the store
  // delivers again.
  ForgetChosenPurchase(purchase.productId);
  AILog("ProcessPurchase: PASS. Product: '", purchase.productId, "'");
  if (!MultiPlayerManager::instance->IsSignedInAs(buyer)) {
    // If the buyer is still the signed-in user, only the link is missing. If the player has signed
    // out or changed account, the buyer must sign in first.
    if (isChosen) ShowWaiting(buyer == SignedInUser() ? kWaitsForTheLink : kWaitsForASignIn, buyer);
    // Complete although the server has not answered: the receipt is on our disk, and
    // ResumePurchases sends it later.
    return Complete;
  }
  ui.ShowProgress("Verifying Transaction..");
  PerformPendingInAppPurchaseTask(*receipt);
  return Complete;
}

void InAppManager::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
  AILog("OnPurchaseFailed: FAIL. Product: '", productId, "', PurchaseFailureReason: ", reason);
  // If the record stayed, a later delivery of this product could be put down to an account whose
  // own attempt had failed.
  ForgetChosenPurchase(productId);
}

void InAppManager::PerformPendingInAppPurchaseTask(const Due& receipt) const {
  MultiPlayerManager& server = *MultiPlayerManager::instance;
  // For another account nothing is sent and nothing is lost: the receipt stays a due until its
  // buyer signs in.
  if (server.IsSignedInAs(receipt.userId)) server.RequestRecieptValidation(receipt);
}

// Keeps the pointer and not the text, so the message must live as long as the manager, as the
// constants above do.
void InAppManager::ShowWaiting(const char* message, const std::string& buyer) {
  UIManager::instance->ShowMessage(message);
  waitingMessage_ = message;
  waitingBuyer_ = buyer;
}

// The buyer has signed in, and what the purchase waited for is under way: a purchase that the store kept for want of a
// buyer is delivered again now.
void InAppManager::WithdrawWaiting() {
  if (!waitingMessage_) return;
  // With no buyer known, whichever account signs in ends the wait. With a known buyer, the sign-in
  // of another account leaves the message up.
  if (!waitingBuyer_.empty() && waitingBuyer_ != MultiPlayerManager::instance->USER_ID) return;
  UIManager::instance->WithdrawMessage(std::exchange(waitingMessage_, nullptr));
}

void InAppManager::ResumePurchases() {
  // The old message goes first, so that it cannot take away one that the deliveries below put up.
  WithdrawWaiting();
  const std::vector<Due> receipts = Dues::instance->Of(MultiPlayerManager::instance->USER_ID, DueKind::Receipt);
  for (const Due& receipt : receipts) PerformPendingInAppPurchaseTask(receipt);
  // What the store delivers from here on is not taken for the purchase that was chosen before: its buyer is on the
  // disk.
  if (!receipts.empty()) currentPurchaseID.clear();
  // Comes last, after the choice has been cleared. A purchase whose receipt is already a due is
  // caught by IsOnOurDisk and not added twice.
  Billing::instance->DeliverPendingPurchases();
}

void InAppManager::RestorePurchases() const {
  if (!IsInitialized()) return AILog("RestorePurchases FAIL. Not initialized.");
  if (Device::instance->Platform() != PlatformKind::Ios) {
    return AILog("RestorePurchases FAIL. Not supported on this platform. Current = ",
                 Device::instance->OperatingSystem());
  }
  AILog("RestorePurchases started ...");
  // The result is only logged, and changes nothing here.
  Billing::instance->RestoreTransactions([](bool result) {
    AILog("RestorePurchases continuing: ", result, ". If no further messages, no purchases available to restore.");
  });
}
