// Sells the server's products through the platform's store, and sees each receipt to the server, which credits it.
// A paid purchase is at every moment on a disk: the store's until its receipt is on ours, then ours until it is
// answered.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/manager.h"
#include "server/wire/products.h"

class InAppManager : public Manager<InAppManager>, public PurchaseListener {
 public:
  static constexpr const char* PREFS_LASTPURCHASERECIPT = "lastPurchaseRecipt";
  static constexpr const char* PREFS_LASTPURCHASEUSERID = "lastPurchaseUserId";

  void InitializePurchasing(const std::vector<InAppData>& coins, const std::vector<InAppData>& diamonds,
                            const InAppData& luckyDice);
  bool IsInitialized() const { return isInAppDataRegistered; }
  void BuyProductID(const std::string& productId);
  void RestorePurchases() const;

  // After every sign-in: takes up what earlier runs and links left unfinished.
  void ResumePurchases();
  // The server has answered for the stored receipt, which makes room for the next.
  void ForgetReceipt() const;

  void OnInitialized(const std::vector<StoreProduct>& products) override;
  void OnInitializeFailed(const std::string& reason) override;
  PurchaseProcessingResult ProcessPurchase(const Purchase& purchase) override;
  void OnPurchaseFailed(const std::string& productId, const std::string& reason) override;

 private:
  void PrepareInAppDataUI() const;
  void PerformPendingInAppPurchaseTask() const;

  bool isInAppDataRegistered = false;
  std::vector<StoreProduct> storeProducts_;
  bool hasSignedIn_ = false;
};
