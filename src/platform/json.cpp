#include "platform/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/text.h"

using Value = nlohmann::ordered_json;

struct JsonAccess {
  static const Value& Of(const Json& json) {
    static const Value null;
    return json.value_ ? *static_cast<const Value*>(json.value_.get()) : null;
  }

  static Json Whole(Value value) {
    Json json;
    json.value_ = std::make_shared<const Value>(std::move(value));
    return json;
  }

  // Shares the whole document instead of copying a branch of it.
  static Json Branch(const Json& parent, const Value& branch) {
    Json json;
    json.value_ = std::shared_ptr<const void>(parent.value_, &branch);
    return json;
  }
};

namespace {

constexpr int kMaxDepth = 64;

const Value& Of(const Json& json) { return JsonAccess::Of(json); }

}  // namespace

Json::Json() = default;
Json::Json(bool flag) : Json(JsonAccess::Whole(flag)) {}
Json::Json(int64_t number) : Json(JsonAccess::Whole(number)) {}
Json::Json(double number) : Json(JsonAccess::Whole(number)) {}
Json::Json(std::string_view text) : Json(JsonAccess::Whole(text)) {}

Json Json::Object(const std::vector<Member>& members) {
  Value object = Value::object();
  for (const auto& [key, member] : members) object[key] = Of(member);
  return JsonAccess::Whole(std::move(object));
}

Json Json::Array(const std::vector<Json>& items) {
  Value array = Value::array();
  for (const Json& item : items) array.push_back(Of(item));
  return JsonAccess::Whole(std::move(array));
}

std::optional<Json> Json::Parse(std::string_view text) {
  bool tooDeep = false;
  const auto watchDepth = [&tooDeep](int depth, Value::parse_event_t, Value&) {
    tooDeep = tooDeep || depth > kMaxDepth;
    return !tooDeep;
  };
  Value value = Value::parse(text, watchDepth, /*allow_exceptions=*/false);
  if (tooDeep || value.is_discarded()) return std::nullopt;
  return JsonAccess::Whole(std::move(value));
}

std::string Json::Dump() const { return Of(*this).dump(-1, ' ', false, Value::error_handler_t::replace); }

bool Json::IsNull() const { return Of(*this).is_null(); }
bool Json::IsObject() const { return Of(*this).is_object(); }
bool Json::IsArray() const { return Of(*this).is_array(); }
bool Json::IsText() const { return Of(*this).is_string(); }
bool Json::IsNumber() const { return Of(*this).is_number(); }

bool Json::Has(std::string_view key) const { return Of(*this).contains(key); }

Json Json::operator[](std::string_view key) const {
  const auto member = Of(*this).find(key);
  return member == Of(*this).end() ? Json() : JsonAccess::Branch(*this, *member);
}

Json Json::At(int index) const {
  if (!IsArray() || index < 0 || static_cast<size_t>(index) >= Of(*this).size()) return {};
  return JsonAccess::Branch(*this, Of(*this)[index]);
}

std::vector<Json> Json::Items() const {
  std::vector<Json> items;
  if (!IsArray()) return items;
  for (const Value& item : Of(*this)) items.push_back(JsonAccess::Branch(*this, item));
  return items;
}

std::vector<Json::Member> Json::Members() const {
  std::vector<Member> members;
  if (!IsObject()) return members;
  for (const auto& [key, value] : Of(*this).items()) members.emplace_back(key, JsonAccess::Branch(*this, value));
  return members;
}

int Json::Int() const {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<int64_t>(Long(), Limits::min(), Limits::max()));
}

int64_t Json::Long() const {
  if (const auto exact = ParseInteger(Text())) return *exact;
  using Limits = std::numeric_limits<int64_t>;
  const double number = Number();
  if (number >= static_cast<double>(Limits::max())) return Limits::max();
  if (number <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<int64_t>(number);
}

double Json::Number() const {
  if (IsNumber()) return Of(*this).get<double>();
  const std::string text = Text();
  double number = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && stop == text.data() + text.size() && std::isfinite(number) ? number : 0;
}

bool Json::Bool() const { return Text() == "true" || Number() != 0; }

std::string Json::Text() const {
  if (IsText()) return Of(*this).get<std::string>();
  return IsNumber() || Of(*this).is_boolean() ? Dump() : "";
}

bool Json::operator==(const Json& other) const { return Of(*this) == Of(other); }
