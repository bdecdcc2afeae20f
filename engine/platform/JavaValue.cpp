/*
 * Implements the tagged value that crosses the bridge and the rules for which kinds fit together.
 * The active alternative of storage_ is the only record of a value's kind: kind() maps its index
 * to a JavaKind, and the typed reads succeed only on that exact alternative. Overload lookup and
 * error messages rest on the same kinds, through JavaAccepts and JavaSignature. Empty pointers are
 * stored as null at construction, so code that sees Object or Proxy can use the pointer.
 */
#include "engine/platform/JavaValue.h"

#include <fmt/format.h>

#include "engine/platform/AndroidJavaProxy.h"
#include "engine/platform/JavaInstance.h"

namespace engine {
namespace {

// One shared empty value per type, living until the program ends, which lets the array reads
// return a reference even when the kind differs.
template <class T>
const T& Empty() {
  static const T empty{};
  return empty;
}

// Strings are quoted but not escaped, and ignore the suffix; numbers take it, so the longs 1 and 2
// give [1L, 2L]. The branch is chosen at compile time because std::to_string does not accept a
// string.
template <class T>
std::string JoinItems(const std::vector<T>& items, const char* suffix) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += ", ";
    if constexpr (std::is_same_v<T, std::string>) {
      out += '"' + items[i] + '"';
    } else {
      out += std::to_string(items[i]) + suffix;
    }
  }
  return out + "]";
}

}  // namespace

const char* JavaKindName(JavaKind kind) {
  switch (kind) {
    case JavaKind::Void:
      return "void";
    case JavaKind::Null:
      return "null";
    case JavaKind::Bool:
      return "boolean";
    case JavaKind::Int:
      return "int";
    case JavaKind::Long:
      return "long";
    case JavaKind::Float:
      return "float";
    case JavaKind::Double:
      return "double";
    case JavaKind::String:
      return "String";
    case JavaKind::StringArray:
      return "String[]";
    case JavaKind::IntArray:
      return "int[]";
    case JavaKind::LongArray:
      return "long[]";
    case JavaKind::Object:
      return "Object";
    case JavaKind::Proxy:
      return "interface";
  }
  // Reached only by a value outside the enumerators.
  return "?";
}

bool IsJavaReference(JavaKind kind) {
  switch (kind) {
    case JavaKind::Null:
    case JavaKind::String:
    case JavaKind::StringArray:
    case JavaKind::IntArray:
    case JavaKind::LongArray:
    case JavaKind::Object:
    case JavaKind::Proxy:
      return true;
    default:
      return false;
  }
}

// Nothing converts between primitives: an int given for a long is refused. A String given for an
// Object passes, but an Object given for a String does not. Null fits any reference parameter and
// no primitive one.
bool JavaAccepts(JavaKind parameter, JavaKind given) {
  if (parameter == given) return true;
  if (parameter == JavaKind::Object) return IsJavaReference(given);
  return IsJavaReference(parameter) && given == JavaKind::Null;
}

JavaValue::JavaValue(const char* text) {
  // A null pointer leaves storage_ at its first alternative, so the kind is Null and not String.
  if (text != nullptr) storage_ = std::string(text);
}

JavaValue::JavaValue(std::shared_ptr<JavaInstance> object) {
  if (object) storage_ = std::move(object);
}

// The unnamed int only tells this constructor apart from the public template, which delegates here
// after converting to the base pointer. Without it the call would select the template again.
JavaValue::JavaValue(std::shared_ptr<AndroidJavaProxy> proxy, int) {
  if (proxy) storage_ = std::move(proxy);
}

JavaKind JavaValue::kind() const {
  // The order must match the alternatives of storage_: an int64 is at index 3, which is Long here.
  // The assertion below checks only the number of entries, so a swapped pair would still compile.
  // Void has no entry because no value holds it.
  static constexpr JavaKind kinds[] = {JavaKind::Null,     JavaKind::Bool,      JavaKind::Int,    JavaKind::Long,
                                       JavaKind::Float,    JavaKind::Double,    JavaKind::String, JavaKind::StringArray,
                                       JavaKind::IntArray, JavaKind::LongArray, JavaKind::Object, JavaKind::Proxy};
  static_assert(std::size(kinds) == std::variant_size_v<decltype(storage_)>);
  return kinds[storage_.index()];
}

bool JavaValue::AsBool(bool def) const {
  const bool* v = std::get_if<bool>(&storage_);
  return v ? *v : def;
}

std::int32_t JavaValue::AsInt(std::int32_t def) const {
  const std::int32_t* v = std::get_if<std::int32_t>(&storage_);
  return v ? *v : def;
}

std::int64_t JavaValue::AsLong(std::int64_t def) const {
  // The kind must match exactly: a value holding the int 18 gives `def` here, not 18.
  const std::int64_t* v = std::get_if<std::int64_t>(&storage_);
  return v ? *v : def;
}

float JavaValue::AsFloat(float def) const {
  const float* v = std::get_if<float>(&storage_);
  return v ? *v : def;
}

double JavaValue::AsDouble(double def) const {
  const double* v = std::get_if<double>(&storage_);
  return v ? *v : def;
}

std::string JavaValue::AsString(std::string_view def) const {
  const std::string* v = std::get_if<std::string>(&storage_);
  return v ? *v : std::string(def);
}

// The reference points into this value, or at the shared empty vector when the kind differs. Do
// not keep it after the value is changed or destroyed.
const std::vector<std::string>& JavaValue::AsStringArray() const {
  const auto* v = std::get_if<std::vector<std::string>>(&storage_);
  return v ? *v : Empty<std::vector<std::string>>();
}

const std::vector<std::int32_t>& JavaValue::AsIntArray() const {
  const auto* v = std::get_if<std::vector<std::int32_t>>(&storage_);
  return v ? *v : Empty<std::vector<std::int32_t>>();
}

const std::vector<std::int64_t>& JavaValue::AsLongArray() const {
  const auto* v = std::get_if<std::vector<std::int64_t>>(&storage_);
  return v ? *v : Empty<std::vector<std::int64_t>>();
}

std::shared_ptr<JavaInstance> JavaValue::AsObject() const {
  const auto* v = std::get_if<std::shared_ptr<JavaInstance>>(&storage_);
  return v ? *v : nullptr;
}

std::shared_ptr<AndroidJavaProxy> JavaValue::AsProxy() const {
  const auto* v = std::get_if<std::shared_ptr<AndroidJavaProxy>>(&storage_);
  return v ? *v : nullptr;
}

std::string JavaValue::ToDebugString() const {
  switch (kind()) {
    case JavaKind::Null:
      return "null";
    case JavaKind::Bool:
      return AsBool() ? "true" : "false";
    case JavaKind::Int:
      return std::to_string(AsInt());
    case JavaKind::Long:
      return std::to_string(AsLong()) + "L";
    case JavaKind::Float:
      return fmt::format("{}f", AsFloat());
    case JavaKind::Double:
      return fmt::format("{}", AsDouble());
    case JavaKind::String:
      return '"' + AsString() + '"';
    case JavaKind::StringArray:
      return JoinItems(AsStringArray(), "");
    case JavaKind::IntArray:
      return JoinItems(AsIntArray(), "");
    case JavaKind::LongArray:
      return JoinItems(AsLongArray(), "L");
    case JavaKind::Object:
      // AsObject cannot be null here, since the constructor turns an empty pointer into the Null
      // kind.
      return AsObject()->className() + "@";
    case JavaKind::Proxy:
      return "proxy " + AsProxy()->javaInterface();
    // kind() does not return Void; the case is listed so that the switch names every enumerator.
    case JavaKind::Void:
      break;
  }
  return "?";
}

std::string JavaSignature(const std::vector<JavaKind>& parameters) {
  std::string out = "(";
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (i > 0) out += ", ";
    out += JavaKindName(parameters[i]);
  }
  return out + ")";
}

// A null argument is listed as "null", since the value does not know which type was meant: text
// and a null give "(String, null)". No arguments give "()".
std::string JavaSignature(const JavaArgs& args) {
  std::vector<JavaKind> kinds;
  kinds.reserve(args.size());
  for (const JavaValue& arg : args) kinds.push_back(arg.kind());
  return JavaSignature(kinds);
}

}  // namespace engine
