// Sells the server's products through the platform's store, and sees each receipt to the server, which credits it.
// A paid purchase is at every moment on a disk: the store's until its receipt is on ours, then ours until it is
// answered. A receipt belongs to the account that paid, and goes to the server only while that account is signed in:
// the server credits whoever is signed in on the link.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/manager.h"
#include "server/dues.h"
#include "server/wire/products.h"

class InAppManager : public Manager<InAppManager>, public PurchaseListener {
 public:
  // Where an earlier version kept its one receipt awaiting an answer, and its buyer.
  static constexpr const char* PREFS_LASTPURCHASERECIPT = "lastPurchaseRecipt";
  static constexpr const char* PREFS_LASTPURCHASEUSERID = "lastPurchaseUserId";
  // The key of a receipt's due, and of its request.
  static constexpr const char* PRODUCT_RECEIPT = "product_receipt";
  // The product that the player chose to buy, and the account that chose it: the store may deliver the purchase after
  // that account has signed out, or after a kill.
  static constexpr const char* PREFS_CHOSEN_PURCHASE = "chosenPurchase";

  InAppManager();

  void InitializePurchasing(const std::vector<InAppData>& coins, const std::vector<InAppData>& diamonds,
                            const InAppData& luckyDice);
  bool IsInitialized() const { return isInAppDataRegistered; }
  void BuyProductID(const std::string& productId);
  void RestorePurchases() const;

  // After every sign-in: takes up what earlier runs and links left unfinished for this account.
  void ResumePurchases();

  void OnInitialized(const std::vector<StoreProduct>& products) override;
  void OnInitializeFailed(const std::string& reason) override;
  PurchaseProcessingResult ProcessPurchase(const Purchase& purchase) override;
  void OnPurchaseFailed(const std::string& productId, const std::string& reason) override;

 private:
  void PrepareInAppDataUI() const;
  // Only while its buyer is signed in.
  void PerformPendingInAppPurchaseTask(const Due& receipt) const;
  // Tells the player that the purchase waits for the buyer's sign-in, until that sign-in.
  void ShowWaiting(const char* message, const std::string& buyer);
  void WithdrawWaiting();

  bool isInAppDataRegistered = false;
  std::vector<StoreProduct> storeProducts_;
  // The product that the player has just chosen to buy: only its purchase tells the player how it goes.
  std::string currentPurchaseID;
  // The message that a purchase waits, and for which account; none when no buyer was known.
  const char* waitingMessage_ = nullptr;
  std::string waitingBuyer_;
};
