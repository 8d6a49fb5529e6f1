// The store's products, as the server lists them.
#pragma once

#include <optional>
#include <string>

#include "platform/json.h"
#include "platform/services/billing.h"

struct InAppData {
  std::string productName;  // the store's product id
  std::string productPrice;
  std::string productDisplayValue;  // may hold commas
  // What the store says of the product, once it is ready.
  std::optional<StoreProduct> productMetadata;

  static InAppData Decode(const Json& product) {
    return {product["product_name"].Text(), product["product_price"].Text(), product["product_display_value"].Text()};
  }
};
