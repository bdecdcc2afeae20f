#pragma once
// A JSON value read as a key-value tree, for texts whose members are read one
// at a time (native messages, remote settings). Member order is kept.
//
//   auto tree = engine::JsonTree::Parse(text);
//   if (!tree || !tree->IsObject()) ...             // not an object
//   std::optional<int> type = (*tree)["adType"].Int();   // 1, 1.0, "1" or true
//   bool ok = (*tree)["statusCode"].String() == "0";     // texts only: 0 is not "0"
//
// Reads never throw. A member that is absent reads as null; a read of the
// wrong kind answers nullopt. The number reads are lenient because senders
// differ: a number, a text holding a number, or a boolean (1 or 0).
// Copies share the parsed value; changing a copy leaves the others alone.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class JsonTree {
 public:
  JsonTree();  // null
  JsonTree(std::string_view text);
  JsonTree(const char* text) : JsonTree(std::string_view(text)) {}
  JsonTree(double number);
  JsonTree(std::int64_t number);
  JsonTree(int number) : JsonTree(static_cast<std::int64_t>(number)) {}
  JsonTree(bool value);
  static JsonTree Object();
  static JsonTree Array();

  // Nullopt when `text` is not JSON; `error` then says why.
  static std::optional<JsonTree> Parse(std::string_view text, std::string* error = nullptr);

  bool IsNull() const;
  bool IsObject() const;
  bool IsArray() const;
  bool IsString() const;
  bool IsNumber() const;
  bool IsBool() const;

  // The member `key` of an object; null when absent or when this is no object.
  JsonTree operator[](std::string_view key) const;
  bool Contains(std::string_view key) const;
  // The element at `index` of an array; null past the end or when this is no array.
  JsonTree At(std::size_t index) const;
  // Elements of an array or members of an object; 0 otherwise.
  std::size_t size() const;
  std::vector<std::string> Keys() const;

  // A JSON text only.
  std::optional<std::string> String() const;
  // A number, a text that is a whole number or a decimal, or a boolean as 1 or 0.
  std::optional<double> Number() const;
  // As Number, when the value is whole and fits an int.
  std::optional<int> Int() const;
  std::optional<std::int64_t> Long() const;
  // A boolean, a number (true unless 0), or the texts "true" and "false" (any case) or a number text.
  std::optional<bool> Bool() const;
  // A text as it is, null as empty, anything else in its JSON form (7, true, {"a":1}).
  std::string Text() const;
  // The JSON form.
  std::string Dump() const;

  // Building. Set and Erase act on an object (a null becomes an empty object
  // first); Push on an array (a null becomes an empty array first).
  void Set(std::string_view key, const JsonTree& value);
  void Erase(std::string_view key);
  void Push(const JsonTree& value);

  bool operator==(const JsonTree& other) const;

 private:
  explicit JsonTree(std::shared_ptr<nlohmann::ordered_json> root, const nlohmann::ordered_json* node);
  const nlohmann::ordered_json& node() const;
  // This value as a root of its own, for a change.
  nlohmann::ordered_json& Own();

  std::shared_ptr<nlohmann::ordered_json> root_;
  const nlohmann::ordered_json* node_;  // inside *root_
};

}  // namespace engine
