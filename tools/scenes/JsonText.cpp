/*
 * Lays JSON out by trying the one-line form of a value first and breaking it up only when it would
 * pass the width; the same test is then made for each member of a broken object or array. Members
 * keep the order in which they were inserted, since the type is the ordered one.
 */
#include "tools/scenes/JsonText.h"

#include <algorithm>

namespace scenes {
namespace {

constexpr std::size_t kWidth = 118;

using Json = nlohmann::ordered_json;

bool IsScalar(const Json& v) { return !v.is_object() && !v.is_array(); }

std::string Inline(const Json& v) {
  if (IsScalar(v)) return v.dump();
  std::string text = v.is_object() ? "{" : "[";
  bool first = true;
  if (v.is_object()) {
    for (const auto& [key, member] : v.items()) {
      text += (first ? "" : ", ") + Json(key).dump() + ": " + Inline(member);
      first = false;
    }
  } else {
    for (const Json& element : v) {
      text += (first ? "" : ", ") + Inline(element);
      first = false;
    }
  }
  return text + (v.is_object() ? "}" : "]");
}

// `used` is the number of columns already taken on the current line: after an indent of 2 and the
// head "at": with its space, 8 are gone and the value may take 110.
void Write(const Json& v, const std::string& indent, std::size_t used, std::string& out) {
  std::string flat = Inline(v);
  if (used + flat.size() <= kWidth) {
    out += flat;
    return;
  }
  std::string inner = indent + "  ";
  if (v.is_array() && std::all_of(v.begin(), v.end(), IsScalar)) {
    // Numbers packed as many to a line as fit.
    out += "[\n" + inner;
    std::size_t column = inner.size();
    for (std::size_t i = 0; i < v.size(); ++i) {
      std::string item = v[i].dump() + (i + 1 < v.size() ? "," : "");
      // The extra 1 is the space before the item. The second condition lets the first item of a
      // line through however long it is, which avoids an empty line.
      if (column + item.size() + 1 > kWidth && column > inner.size()) {
        out += "\n" + inner;
        column = inner.size();
      } else if (column > inner.size()) {
        out += " ";
        ++column;
      }
      out += item;
      column += item.size();
    }
    out += "\n" + indent + "]";
    return;
  }
  out += v.is_object() ? "{\n" : "[\n";
  std::size_t i = 0;
  // Counts the members as it is called, so it must run exactly once after each: with two members
  // it gives a comma, then only the line break.
  auto comma = [&] { return ++i < v.size() ? ",\n" : "\n"; };
  if (v.is_object()) {
    for (const auto& [key, member] : v.items()) {
      // Dumping the key as a JSON string adds its quotes and escapes.
      std::string head = inner + Json(key).dump() + ": ";
      out += head;
      Write(member, inner, head.size(), out);
      out += comma();
    }
  } else {
    for (const Json& element : v) {
      out += inner;
      Write(element, inner, inner.size(), out);
      out += comma();
    }
  }
  out += indent + (v.is_object() ? "}" : "]");
}

}  // namespace

std::string JsonText(const nlohmann::ordered_json& value) {
  std::string out;
  Write(value, "", 0, out);
  return out + "\n";
}

}  // namespace scenes
