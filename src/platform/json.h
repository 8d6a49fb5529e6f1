// An immutable JSON value with a lenient reader: what is missing or of the wrong type reads as 0, false or empty.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

class Json {
 public:
  using Member = std::pair<std::string, Json>;

  Json();  // null
  Json(bool flag);
  Json(int number) : Json(int64_t{number}) {}
  Json(int64_t number);
  Json(double number);
  Json(const char* text) : Json(std::string_view(text)) {}
  Json(const std::string& text) : Json(std::string_view(text)) {}
  Json(std::string_view text);
  template <typename Enum>
  requires std::is_enum_v<Enum> Json(Enum code) : Json(static_cast<int>(code)) {}
  // An object; its members keep their order.
  Json(std::initializer_list<Member> members) : Json(Object(members)) {}

  static Json Object(const std::vector<Member>& members = {});
  static Json Array(const std::vector<Json>& items = {});
  // Nothing for a text that is no JSON, or is nested absurdly deep.
  static std::optional<Json> Parse(std::string_view text);

  // The compact text.
  std::string Dump() const;

  bool IsNull() const;
  bool IsObject() const;
  bool IsArray() const;
  bool IsText() const;
  bool IsNumber() const;

  bool Has(std::string_view key) const;
  Json operator[](std::string_view key) const;
  Json At(int index) const;
  std::vector<Json> Items() const;
  std::vector<Member> Members() const;

  // Numbers are also read from decimal text. One that does not fit reads as the nearest that does.
  int Int() const;
  int64_t Long() const;
  double Number() const;
  // Also true for "true" and for a number other than 0.
  bool Bool() const;
  // A number or a flag reads as its text.
  std::string Text() const;

  bool operator==(const Json& other) const;

 private:
  friend struct JsonAccess;
  std::shared_ptr<const void> value_;  // typed in the source file, to keep the JSON library out of every other
};
