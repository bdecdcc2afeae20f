/*
 * Wraps an ordered JSON document in light values that share one root and point at a node inside
 * it. Parsing or constructing makes a root; operator[] and At return views of a child, which keep
 * the whole document alive. Reads check the kind first and answer null, nullopt or an empty result
 * when it does not fit. Set, Erase and Push go through Own, which gives this value a private root
 * before anything changes.
 */
#include "engine/io/JsonTree.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// The whole text has to be one number: "1e3" gives 1000, while "12px", " 12" and "+12" are
// refused. from_chars ignores the locale, so the decimal point is always a dot. It also accepts
// "inf" and "nan", which the isfinite test drops.
std::optional<double> ParseDecimal(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

template <class T>
std::optional<T> WholeNumber(std::optional<double> number) {
  if (!number || std::trunc(*number) != *number) return std::nullopt;
  // T holds [-2^digits, 2^digits): both bounds are exact in a double.
  const double bound = std::ldexp(1.0, std::numeric_limits<T>::digits);
  // For int the bound is 2147483648: 2147483647 and -2147483648 pass, 2147483648 does not.
  // Comparing with the maximum of int64 would not do, since it rounds up to 2^63 as a double and
  // the cast would overflow.
  if (*number < -bound || *number >= bound) return std::nullopt;
  return static_cast<T>(*number);
}

// Folds only A to Z, independent of the locale.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace

JsonTree::JsonTree() : JsonTree(std::make_shared<Json>(), nullptr) {}
JsonTree::JsonTree(std::string_view text) : JsonTree(std::make_shared<Json>(std::string(text)), nullptr) {}
JsonTree::JsonTree(double number) : JsonTree(std::make_shared<Json>(number), nullptr) {}
JsonTree::JsonTree(std::int64_t number) : JsonTree(std::make_shared<Json>(number), nullptr) {}
JsonTree::JsonTree(bool value) : JsonTree(std::make_shared<Json>(value), nullptr) {}

// A null `node` stands for the root itself. `root_` is declared before `node_`, so it is already
// set when `node_` reads it.
JsonTree::JsonTree(std::shared_ptr<Json> root, const Json* node)
    : root_(std::move(root)), node_(node ? node : root_.get()) {}

JsonTree JsonTree::Object() { return JsonTree(std::make_shared<Json>(Json::object()), nullptr); }
JsonTree JsonTree::Array() { return JsonTree(std::make_shared<Json>(Json::array()), nullptr); }

// The text "null" parses to a null tree, which is not the same as nullopt.
std::optional<JsonTree> JsonTree::Parse(std::string_view text, std::string* error) {
  try {
    return JsonTree(std::make_shared<Json>(Json::parse(text)), nullptr);
  } catch (const Json::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

const Json& JsonTree::node() const { return *node_; }

bool JsonTree::IsNull() const { return node().is_null(); }
bool JsonTree::IsObject() const { return node().is_object(); }
bool JsonTree::IsArray() const { return node().is_array(); }
bool JsonTree::IsString() const { return node().is_string(); }
bool JsonTree::IsNumber() const { return node().is_number(); }
bool JsonTree::IsBool() const { return node().is_boolean(); }

// The result points into the shared root and copies no JSON. An absent member and one holding null
// look alike here; Contains tells them apart.
JsonTree JsonTree::operator[](std::string_view key) const {
  if (!IsObject()) return JsonTree();
  auto it = node().find(key);
  return it == node().end() ? JsonTree() : JsonTree(root_, &*it);
}

bool JsonTree::Contains(std::string_view key) const { return IsObject() && node().contains(key); }

JsonTree JsonTree::At(std::size_t index) const {
  if (!IsArray() || index >= node().size()) return JsonTree();
  return JsonTree(root_, &node()[index]);
}

std::size_t JsonTree::size() const { return IsArray() || IsObject() ? node().size() : 0; }

std::vector<std::string> JsonTree::Keys() const {
  std::vector<std::string> keys;
  if (!IsObject()) return keys;
  for (auto it = node().begin(); it != node().end(); ++it) keys.push_back(it.key());
  return keys;
}

std::optional<std::string> JsonTree::String() const {
  if (!IsString()) return std::nullopt;
  return node().get<std::string>();
}

std::optional<double> JsonTree::Number() const {
  const Json& n = node();
  if (n.is_number()) {
    const double value = n.get<double>();
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
  }
  if (n.is_boolean()) return n.get<bool>() ? 1.0 : 0.0;
  if (n.is_string()) return ParseDecimal(n.get<std::string>());
  return std::nullopt;
}

std::optional<int> JsonTree::Int() const {
  // Integers of the JSON itself are exact; only texts and floats go through a double.
  if (node().is_number_integer()) return WholeNumber<int>(static_cast<double>(node().get<std::int64_t>()));
  return WholeNumber<int>(Number());
}

std::optional<std::int64_t> JsonTree::Long() const {
  // Tested first because is_number_integer is also true for unsigned values. 9223372036854775808
  // is one above the limit and gives nullopt instead of wrapping to a negative number.
  if (node().is_number_unsigned()) {
    const auto value = node().get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    return static_cast<std::int64_t>(value);
  }
  if (node().is_number_integer()) return node().get<std::int64_t>();
  // Texts pass through a double, so "9007199254740993" comes back as 9007199254740992.
  return WholeNumber<std::int64_t>(Number());
}

std::optional<bool> JsonTree::Bool() const {
  const Json& n = node();
  if (n.is_boolean()) return n.get<bool>();
  if (n.is_string()) {
    const std::string text = n.get<std::string>();
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
  }
  // Reached by numbers and by other texts: "0.0" gives false, "2" gives true and "yes" gives
  // nullopt.
  std::optional<double> number = Number();
  if (!number) return std::nullopt;
  return *number != 0;
}

std::string JsonTree::Text() const {
  if (IsString()) return node().get<std::string>();
  if (IsNull()) return {};
  return Dump();
}

// Compact, on one line. The replace handler writes invalid UTF-8 as the replacement character,
// where the default would throw.
std::string JsonTree::Dump() const { return node().dump(-1, ' ', false, Json::error_handler_t::replace); }

// Copies unless this value is the only holder of its root and stands at the top of it. After b =
// a, b.Set(...) finds two holders and changes its own copy. A child view detaches too, so
// tree["x"].Set(...) leaves `tree` as it was; the child has to be put back with Set.
Json& JsonTree::Own() {
  if (node_ != root_.get() || root_.use_count() > 1) {
    // The copy is complete before `root_` is replaced; `node_` points into the old root, which may
    // be freed by the assignment.
    root_ = std::make_shared<Json>(*node_);
    node_ = root_.get();
  }
  return *root_;
}

void JsonTree::Set(std::string_view key, const JsonTree& value) {
  Json& own = Own();
  // Any other kind, not just null, is replaced here and its old value is lost. Setting a key that
  // exists keeps its place in the order.
  if (!own.is_object()) own = Json::object();
  own[std::string(key)] = value.node();
}

void JsonTree::Erase(std::string_view key) {
  Json& own = Own();
  if (own.is_object()) own.erase(std::string(key));
}

void JsonTree::Push(const JsonTree& value) {
  Json& own = Own();
  if (!own.is_array()) own = Json::array();
  own.push_back(value.node());
}

// Members are compared in order, so {"a":1,"b":2} differs from {"b":2,"a":1}; 1 and 1.0 are equal.
bool JsonTree::operator==(const JsonTree& other) const { return node() == other.node(); }

}  // namespace engine
