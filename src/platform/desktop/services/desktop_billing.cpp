// A test store: a purchase sheet that charges nothing, and a file of the purchases that the game has not completed.
#include <QUuid>
#include <algorithm>

#include "platform/desktop/services/desktop_services.h"
#include "platform/desktop/services/storage/key_value_file.h"
#include "platform/engine/frame_loop.h"
#include "platform/services/billing.h"

namespace {

constexpr const char* kPending = "pending";

class DesktopBilling : public Billing {
 public:
  explicit DesktopBilling(const DesktopOptions& options) : file_(options.dataFolder + "/purchases.json") {
    sheet_.Find("Button_Confirm").BindTap([this] { Confirm(); });
    sheet_.Find("Button_Dismiss").BindTap([this] { Fail("UserCancelled"); });
  }

  void Initialize(const std::vector<ProductDefinition>& consumables, PurchaseListener& listener) override {
    listener_ = &listener;
    products_ = consumables;
    FrameLoop::instance->Post([this] { ReportProducts(); });
    DeliverPendingPurchases();
  }

  void Buy(const std::string& productId) override {
    chosen_ = productId;
    const ProductDefinition* product = Find(productId);
    if (!product) return Fail("ProductUnavailable");
    sheet_.Find("Text_Product").SetText(product->title);
    sheet_.Find("Text_Price").SetText(PriceText(*product));
    sheet_.SetActive(true);
  }

  void DeliverPendingPurchases() override {
    FrameLoop::instance->Post([this] { Deliver(); });
  }

  // A consumable that was completed is gone for good, so only the pending ones come back.
  void RestoreTransactions(std::function<void(bool)> done) override {
    DeliverPendingPurchases();
    FrameLoop::instance->Post([done = std::move(done)] { done(true); });
  }

 private:
  static std::string PriceText(const ProductDefinition& product) { return "$" + product.price; }

  const ProductDefinition* Find(const std::string& id) const {
    const auto product = std::ranges::find(products_, id, &ProductDefinition::id);
    return product == products_.end() ? nullptr : &*product;
  }

  void ReportProducts() const {
    if (products_.empty()) return listener_->OnInitializeFailed("NoProductsAvailable");
    std::vector<StoreProduct> offered;
    for (const ProductDefinition& product : products_) offered.push_back({product.id, PriceText(product), true});
    listener_->OnInitialized(offered);
  }

  // The purchase is made by reaching the disk: from then on no kill can lose it.
  void Confirm() {
    const Json before = file_.Get(kPending);
    std::vector<Json> receipts = before.Items();
    receipts.push_back(
        {{"productId", chosen_}, {"transactionId", QUuid::createUuid().toString(QUuid::Id128).toStdString()}});
    file_.Set(kPending, Json::Array(receipts));
    if (!file_.Save()) {
      file_.Set(kPending, before);
      return Fail("PaymentDeclined");
    }
    sheet_.SetActive(false);
    DeliverPendingPurchases();
  }

  void Fail(const std::string& reason) {
    sheet_.SetActive(false);
    FrameLoop::instance->Post([this, id = chosen_, reason] { listener_->OnPurchaseFailed(id, reason); });
  }

  // The purchase of a product that is not on sale in this run waits for a run in which it is.
  void Deliver() {
    std::vector<Json> receipts = file_.Get(kPending).Items();
    const auto isCompleted = [this](const Json& receipt) {
      const std::string id = receipt["productId"].Text();
      return Find(id) && listener_->ProcessPurchase({id, receipt.Dump()}) == PurchaseProcessingResult::Complete;
    };
    if (std::erase_if(receipts, isCompleted) == 0) return;
    file_.Set(kPending, Json::Array(receipts));
    file_.Save();
  }

  const Node sheet_ = Node::Root().Find("Sheets/PurchaseSheet");
  KeyValueFile file_;
  PurchaseListener* listener_ = nullptr;
  std::vector<ProductDefinition> products_;
  std::string chosen_;
};

}  // namespace

std::shared_ptr<void> MakeDesktopBilling(const DesktopOptions& options) {
  return std::make_shared<DesktopBilling>(options);
}
