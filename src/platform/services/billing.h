// The store that sells consumable products for money. It calls its listener in the frame loop.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/instance.h"

struct ProductDefinition {
  std::string id;
  // For a test store, which has no product list of its own.
  std::string title;
  std::string price;
};

struct StoreProduct {
  std::string id;
  std::string localizedPrice;
  bool availableToPurchase = false;
};

struct Purchase {
  std::string productId;
  std::string receipt;
};

// The store forgets a complete purchase, and keeps a pending one to deliver it again.
enum class PurchaseProcessingResult { Complete, Pending };

class PurchaseListener {
 public:
  virtual ~PurchaseListener() = default;

  virtual void OnInitialized(const std::vector<StoreProduct>& products) = 0;
  virtual void OnInitializeFailed(const std::string& reason) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const Purchase& purchase) = 0;
  virtual void OnPurchaseFailed(const std::string& productId, const std::string& reason) = 0;
};

class Billing : public Service<Billing> {
 public:
  // Once it is ready, the store delivers the purchases that earlier runs left pending.
  virtual void Initialize(const std::vector<ProductDefinition>& consumables, PurchaseListener& listener) = 0;
  virtual void Buy(const std::string& productId) = 0;
  virtual void DeliverPendingPurchases() = 0;
  virtual void RestoreTransactions(std::function<void(bool succeeded)> done) = 0;
};
