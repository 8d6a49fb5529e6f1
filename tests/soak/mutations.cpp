#include "soak/mutations.h"

#include <limits>
#include <optional>
#include <span>

#include "platform/text.h"

namespace {

constexpr int kHugeLength = 300;
constexpr int kCharactersNamed = 24;
// Past every seat, token, die and square, yet small enough to pass a check against overflow.
constexpr int kPastEveryRange = 77;

// Empty for a value that is missing.
using Replacement = std::optional<Json>;

Json HugeText() {
  std::string text;
  for (int piece = 0; piece < kHugeLength; ++piece) text += "<b>%F/é";
  return text;
}

std::vector<Replacement> BadNumbers() {
  using Long = std::numeric_limits<int64_t>;
  return {std::nullopt, HugeText(), -1, Long::min(), kPastEveryRange, std::numeric_limits<int>::max(),
          Long::max(),  1e300};
}

std::vector<Replacement> BadValuesFor(const Json& good) {
  if (good.IsObject()) return {std::nullopt, "text", Json::Object(), Json::Array({good})};
  if (good.IsArray()) {
    const Json huge = Json::Array(std::vector(kHugeLength, good.At(0)));
    return {std::nullopt, "text", Json::Array(), Json({{"0", good.At(0)}}), huge};
  }
  if (good.IsNumber() || ParseInteger(good.Text())) return BadNumbers();
  if (good.IsText()) return {std::nullopt, HugeText(), -1, Json::Array({good})};
  return {std::nullopt, "text", !good.Bool()};
}

std::string NameOf(const Replacement& value) {
  if (!value) return " is missing";
  if (value->IsArray()) return Concat(" = a list of ", value->Items().size());
  return " = " + FirstCharacters(value->IsText() ? value->Text() : value->Dump(), kCharactersNamed);
}

// The members of an object, or the items of a list under their indexes.
std::vector<Json::Member> PartsOf(const Json& whole) {
  std::vector<Json::Member> parts = whole.Members();
  for (const Json& item : whole.Items()) parts.emplace_back(ToText(parts.size()), item);
  return parts;
}

Json Rebuilt(const Json& like, const std::vector<Json::Member>& parts) {
  if (like.IsObject()) return Json::Object(parts);
  std::vector<Json> items;
  items.reserve(parts.size());
  for (const auto& [index, item] : parts) items.push_back(item);
  return Json::Array(items);
}

// The indexes of the parts that lead from a payload to one of its values.
using Path = std::vector<int>;

Replacement Replaced(const Json& whole, std::span<const int> path, const Replacement& value) {
  if (path.empty()) return value;
  std::vector<Json::Member> parts = PartsOf(whole);
  const auto part = parts.begin() + path.front();
  if (const Replacement changed = Replaced(part->second, path.subspan(1), value)) {
    part->second = *changed;
  } else {
    parts.erase(part);
  }
  return Rebuilt(whole, parts);
}

// `good` is the value at `path`, and `name` says the same in keys.
void AddMutationsAt(const Json& payload, const Json& good, Path path, const std::string& name,
                    std::vector<Mutation>& mutations) {
  for (const Replacement& value : BadValuesFor(good)) {
    mutations.push_back({name + NameOf(value), [=] { return Replaced(payload, path, value).value_or(Json()); }});
  }
  const std::vector<Json::Member> parts = PartsOf(good);
  path.emplace_back();
  for (int index = 0; index < std::ssize(parts); ++index) {
    if (good.IsArray() && index > 0 && index + 1 < std::ssize(parts)) continue;
    path.back() = index;
    AddMutationsAt(payload, parts[index].second, path, name + '/' + parts[index].first, mutations);
  }
}

// The "status" stays, or the game would read no further.
Json WithEveryValue(const Json& good, const Json& value) {
  if (!good.IsObject() && !good.IsArray()) return value;
  std::vector<Json::Member> parts = PartsOf(good);
  for (auto& [key, part] : parts) {
    if (key != "status") part = WithEveryValue(part, value);
  }
  return Rebuilt(good, parts);
}

}  // namespace

std::vector<Mutation> MutationsOf(const Json& good) {
  std::vector<Mutation> mutations = {{"unchanged", [good] { return good; }}};
  AddMutationsAt(good, good, {}, "", mutations);
  for (const Replacement& value : BadNumbers()) {
    mutations.push_back({"every value" + NameOf(value), [=] { return WithEveryValue(good, value.value_or(Json())); }});
  }
  return mutations;
}
