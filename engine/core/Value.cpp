/*
 * Reads, prints and compares a value that may hold one of several kinds. Numeric getters go
 * through ReadNumber, which yields nullopt when the held value does not convert, and the getter
 * then returns the caller's default. Array access falls back to shared empty objects, so lookups
 * can be chained without checks. Equality treats integers, floats and doubles as one group and
 * compares everything else only within the same kind of storage.
 */
#include "engine/core/Value.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

// Merges several lambdas into one visitor, so that std::visit picks the branch by overload
// resolution on the held type.
template <class... Fs>
struct Overloaded : Fs... {
  using Fs::operator()...;
};
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;  // clang before 17 deduces no aggregate's arguments

// Truncates toward zero, as a cast does in the game's code; nullopt for NaN and for
// values outside I.
template <class I>
std::optional<I> TruncateToInteger(double number) {
  // Both bounds are powers of two, so they are exact as doubles.
  constexpr double lowest = static_cast<double>(std::numeric_limits<I>::min());
  constexpr double pastHighest = -lowest;
  double truncated = std::trunc(number);
  // Written as a negated test because comparisons with NaN are false, which rejects it here. The
  // check has to come before the cast, whose result is undefined outside the range. For int,
  // 2147483647.9 truncates to 2147483647 and passes.
  if (!(truncated >= lowest && truncated < pastHighest)) return std::nullopt;
  return static_cast<I>(truncated);
}

// Exact: the int 2^53 + 1 is not equal to the double 2^53.
bool SameNumber(std::int64_t integer, double number) {
  // Compares on the integer side, since converting 2^53 + 1 to double would round it to 2^53 and
  // make the two look equal. The last test keeps 2 from equalling 2.5.
  std::optional<std::int64_t> truncated = TruncateToInteger<std::int64_t>(number);
  return truncated && *truncated == integer && std::trunc(number) == number;
}

template <class Number>
void AppendNumber(std::string& out, Number number) {
  char buffer[32];  // the longest shortest-form double is 24 characters
  // Writes the shortest text that reads back as the same number, whatever the locale. An int64
  // needs at most 20 characters, so the buffer suffices for it too.
  auto result = std::to_chars(buffer, buffer + sizeof(buffer), number);
  out.append(buffer, result.ptr);
}

// "(a, b)" or "[a, b]". The separator goes in char by char: g++ 12 warns falsely on
// appending the literal ", " here.
template <class Count, class AppendItem>
void AppendList(std::string& out, char open, char close, Count count, AppendItem appendItem) {
  out += open;
  for (Count i = 0; i < count; ++i) {
    if (i > 0) {
      out += ',';
      out += ' ';
    }
    appendItem(i);
  }
  out += close;
}

}  // namespace

Value::Value(const char* text) {
  // A null pointer leaves the value Empty; building a std::string from null would be undefined.
  if (text != nullptr) storage_ = std::string(text);
}

ValueKind Value::Kind() const {
  return std::visit(Overloaded{
                        [](std::monostate) { return ValueKind::Empty; },
                        [](bool) { return ValueKind::Bool; },
                        [](std::int64_t) { return ValueKind::Int; },
                        [](float) { return ValueKind::Float; },
                        [](double) { return ValueKind::Double; },
                        [](const std::string&) { return ValueKind::String; },
                        [](const EnumValue&) { return ValueKind::Enum; },
                        [](const VectorValue&) { return ValueKind::Vector; },
                        [](const BoxPtr& box) { return box->isCallback ? ValueKind::Callback : ValueKind::Other; },
                        [](const std::vector<Value>&) { return ValueKind::Array; },
                    },
                    storage_);
}

bool Value::IsNumber() const {
  return std::holds_alternative<std::int64_t>(storage_) || std::holds_alternative<float>(storage_) ||
         std::holds_alternative<double>(storage_);
}

// Bools read as 0 or 1 and enums as their raw value; strings are not parsed, so "5" gives nullopt.
// For an int, 3000000000 gives nullopt and -2.7 gives -2.
template <class T>
std::optional<T> Value::ReadNumber() const {
  auto fromInteger = [](std::int64_t integer) -> std::optional<T> {
    if constexpr (std::is_integral_v<T>) {
      // Only integer targets can be refused. For a float the nearest value is taken: 16777217
      // becomes 16777216.
      if (!std::in_range<T>(integer)) return std::nullopt;
    }
    return static_cast<T>(integer);
  };
  auto fromFloating = [](double number) -> std::optional<T> {
    if constexpr (std::is_integral_v<T>) {
      return TruncateToInteger<T>(number);
    } else {
      return static_cast<T>(number);
    }
  };
  return std::visit(Overloaded{
                        [&](bool flag) { return fromInteger(flag ? 1 : 0); },
                        [&](std::int64_t integer) { return fromInteger(integer); },
                        [&](float number) { return fromFloating(number); },
                        [&](double number) { return fromFloating(number); },
                        [&](const EnumValue& e) { return fromInteger(e.value); },
                        [](const auto&) -> std::optional<T> { return std::nullopt; },
                    },
                    storage_);
}

bool Value::AsBool(bool def) const {
  if (const bool* flag = std::get_if<bool>(&storage_)) return *flag;
  // Read as a double so that fractions count: 0.5 is true, whereas truncated to an integer it
  // would be false.
  std::optional<double> number = ReadNumber<double>();
  return number ? *number != 0.0 : def;
}

int Value::AsInt(int def) const { return ReadNumber<int>().value_or(def); }
std::int64_t Value::AsLong(std::int64_t def) const { return ReadNumber<std::int64_t>().value_or(def); }
float Value::AsFloat(float def) const { return ReadNumber<float>().value_or(def); }
double Value::AsDouble(double def) const { return ReadNumber<double>().value_or(def); }

std::string Value::AsString(std::string_view def) const {
  const std::string* text = std::get_if<std::string>(&storage_);
  return text ? *text : std::string(def);
}

glm::vec2 Value::AsVec2(glm::vec2 def) const {
  const VectorValue* v = std::get_if<VectorValue>(&storage_);
  // Takes the leading components without looking at the stored dimension, as do the two getters
  // below.
  return v ? glm::vec2(v->components) : def;
}

glm::vec3 Value::AsVec3(glm::vec3 def) const {
  const VectorValue* v = std::get_if<VectorValue>(&storage_);
  return v ? glm::vec3(v->components) : def;
}

glm::vec4 Value::AsVec4(glm::vec4 def) const {
  const VectorValue* v = std::get_if<VectorValue>(&storage_);
  return v ? v->components : def;
}

const std::vector<Value>& Value::AsArray() const {
  // Static, so the returned reference stays valid when there is no array. A reference to a real
  // array lasts only as long as this value keeps holding it.
  static const std::vector<Value> empty;
  const std::vector<Value>* items = std::get_if<std::vector<Value>>(&storage_);
  return items ? *items : empty;
}

const Value& Value::operator[](std::size_t index) const {
  static const Value empty;
  const std::vector<Value>& items = AsArray();
  // An index past the end, or any index on something that is no array, gives the empty value, so
  // v[3][0] works even if v has one item.
  return index < items.size() ? items[index] : empty;
}

const std::int64_t* Value::EnumRaw(std::type_index type) const {
  // A plain integer is accepted for whatever enum type is asked for; an EnumValue must carry that
  // very type. The pointer refers into this value's own storage.
  if (const std::int64_t* integer = std::get_if<std::int64_t>(&storage_)) return integer;
  const EnumValue* e = std::get_if<EnumValue>(&storage_);
  return e && e->type == type ? &e->value : nullptr;
}

const Value::Boxed* Value::BoxOrNull() const {
  const BoxPtr* box = std::get_if<BoxPtr>(&storage_);
  return box ? box->get() : nullptr;
}

std::string Value::ToDebugString() const {
  std::string out;
  // Strings are quoted but not escaped, and enums print as their number. Nested arrays recurse,
  // giving for instance [1, "a", [true]].
  std::visit(Overloaded{
                 [&](std::monostate) { out = "null"; },
                 [&](bool flag) { out = flag ? "true" : "false"; },
                 [&](std::int64_t integer) { AppendNumber(out, integer); },
                 [&](float number) { AppendNumber(out, number); },
                 [&](double number) { AppendNumber(out, number); },
                 [&](const std::string& text) { out = '"' + text + '"'; },
                 [&](const EnumValue& e) { AppendNumber(out, e.value); },
                 [&](const VectorValue& v) {
                   // Prints only the components in use, so a two-dimensional vector reads (1, 2).
                   AppendList(out, '(', ')', v.dimension, [&](int i) { AppendNumber(out, v.components[i]); });
                 },
                 [&](const BoxPtr& box) { out = box->isCallback ? "callback" : "object"; },
                 [&](const std::vector<Value>& items) {
                   AppendList(out, '[', ']', items.size(), [&](std::size_t i) { out += items[i].ToDebugString(); });
                 },
             },
             storage_);
  return out;
}

bool Value::operator==(const Value& other) const {
  // Int 1 equals Double 1.0, but Bool true does not equal Int 1, because IsNumber() leaves bools
  // out. The dereferences below are sound since a held number always converts to double.
  if (IsNumber() && other.IsNumber()) {
    const std::int64_t* a = std::get_if<std::int64_t>(&storage_);
    const std::int64_t* b = std::get_if<std::int64_t>(&other.storage_);
    if (a && b) return *a == *b;
    if (a) return SameNumber(*a, *other.ReadNumber<double>());
    if (b) return SameNumber(*b, *ReadNumber<double>());
    // Floats are widened exactly, so the float 0.1 differs from the double 0.1.
    return *ReadNumber<double>() == *other.ReadNumber<double>();
  }
  // From here on both sides hold the same alternative, which the std::get calls below depend on.
  // Arrays compare item by item through this operator, so [1] equals [1.0].
  if (storage_.index() != other.storage_.index()) return false;
  return std::visit(
      Overloaded{
          [&](const EnumValue& e) {
            const EnumValue& o = std::get<EnumValue>(other.storage_);
            return e.value == o.value && e.type == o.type;
          },
          [&](const VectorValue& v) {
            const VectorValue& o = std::get<VectorValue>(other.storage_);
            return v.dimension == o.dimension && v.components == o.components;
          },
          [&](const BoxPtr& box) {
            const BoxPtr& o = std::get<BoxPtr>(other.storage_);
            // A shared box equals itself even without an equal function. Two separate boxes need
            // one, and their contents must have the same type before it is called.
            if (box == o) return true;
            return box->equal && box->value.type() == o->value.type() && box->equal(box->value, o->value);
          },
          [&](const auto& held) { return held == std::get<std::decay_t<decltype(held)>>(other.storage_); },
      },
      storage_);
}

}  // namespace engine
