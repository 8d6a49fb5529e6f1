/*
 * Copies a JSON payload and blanks the values of secret keys on the way down through arrays and
 * objects.
 */
#include "server/wire/secrets.h"

#include <algorithm>
#include <array>

namespace {

bool IsSecret(const std::string& key) {
  // A key is matched by its ending, with regard to case: "fb_token" matches through "_token".
  constexpr std::array kSecretEndings = {"_token", "Token", "receipt", "mobile_no"};
  return std::ranges::any_of(kSecretEndings, [&key](const char* ending) { return key.ends_with(ending); });
}

}  // namespace

Json WithoutSecrets(const Json& payload) {
  if (payload.IsArray()) {
    std::vector<Json> items = payload.Items();
    std::ranges::transform(items, items.begin(), WithoutSecrets);
    return Json::Array(items);
  }
  if (!payload.IsObject()) return payload;
  std::vector<Json::Member> members = payload.Members();
  // The key stays visible. A secret value is replaced whole, without looking inside it.
  for (auto& [key, value] : members) value = IsSecret(key) ? Json("") : WithoutSecrets(value);
  return Json::Object(members);
}
