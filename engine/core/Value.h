#pragma once
// An untyped value: the body of a notification and each item of its body array.
// Senders hand over whatever they have (a gold amount as a double, diamonds as an int,
// a world position, a completion callback) and readers take it back in the type they
// need; every number read accepts every numeric kind, so a sender's choice of double
// or int never breaks a reader. Reads never throw: a value of the wrong kind gives the
// reader's default.
//
// Braces build an array: `Value{5}` is an array holding 5, `Value(5)` is the int 5.

#include <any>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class ValueKind {
  Empty,
  Bool,
  Int,  // any integer type; kept as 64 bits
  Float,
  Double,
  String,
  Enum,    // remembers its enum type
  Vector,  // 2, 3 or 4 floats
  Callback,
  Other,  // any other copyable value, engine object references included
  Array,
};

namespace value_detail {
template <class T>
concept Integer = std::integral<T> && !std::same_as<T, bool>;
template <class T>
concept Enumeration = std::is_enum_v<T>;
}  // namespace value_detail

class Value {
 public:
  Value() = default;
  template <std::same_as<bool> B>  // exactly bool: pointers must not turn into Bool
  Value(B value) : storage_(value) {}
  template <value_detail::Integer I>
  Value(I value) : storage_(static_cast<std::int64_t>(value)) {}
  Value(float value) : storage_(value) {}
  Value(double value) : storage_(value) {}
  Value(const char* text);  // null reads as Empty
  Value(std::string text) : storage_(std::move(text)) {}
  Value(std::string_view text) : storage_(std::string(text)) {}
  template <value_detail::Enumeration E>
  Value(E value)
      : storage_(EnumValue{static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(value)), typeid(E)}) {}
  Value(glm::vec2 v) : storage_(VectorValue{glm::vec4(v, 0.0f, 0.0f), 2}) {}
  Value(glm::vec3 v) : storage_(VectorValue{glm::vec4(v, 0.0f), 3}) {}
  Value(glm::vec4 v) : storage_(VectorValue{v, 4}) {}
  Value(std::vector<Value> items) : storage_(std::move(items)) {}
  Value(std::initializer_list<Value> items) : storage_(std::vector<Value>(items)) {}

  // Any copyable value: built-in kinds keep their kind, a std::function becomes a
  // Callback, anything else (an object reference, a record) is kept as Other.
  template <class T>
  static Value From(T value);
  // An empty function gives an Empty value, as sending no callback at all.
  template <class Sig>
  static Value Callback(std::function<Sig> callback);

  ValueKind Kind() const;
  bool IsEmpty() const { return Kind() == ValueKind::Empty; }
  // Int, Float or Double. The number reads also take Bool (0 or 1) and Enum.
  bool IsNumber() const;
  bool IsCallback() const { return Kind() == ValueKind::Callback; }

  // True for true and for any number other than 0.
  bool AsBool(bool def = false) const;
  // Doubles truncate toward zero. A NaN, or a value outside the result's range, gives
  // `def`: a broken amount must not turn into a huge or negative count.
  int AsInt(int def = 0) const;
  std::int64_t AsLong(std::int64_t def = 0) const;
  float AsFloat(float def = 0.0f) const;
  double AsDouble(double def = 0.0) const;
  // Strings only: numbers are not formatted here, the game formats them its own way.
  std::string AsString(std::string_view def = "") const;
  // An Enum of type E, or an Int that fits E's underlying type; an Enum of another
  // type gives `def`.
  template <value_detail::Enumeration E>
  E AsEnum(E def) const;
  // Missing components read as 0, extra ones are dropped.
  glm::vec2 AsVec2(glm::vec2 def = glm::vec2(0.0f)) const;
  glm::vec3 AsVec3(glm::vec3 def = glm::vec3(0.0f)) const;
  glm::vec4 AsVec4(glm::vec4 def = glm::vec4(0.0f)) const;
  // Empty unless this is an array.
  const std::vector<Value>& AsArray() const;
  std::size_t Size() const { return AsArray().size(); }
  // An Empty value past the end or on a non-array.
  const Value& operator[](std::size_t index) const;
  // The held Other or Callback value when it is a T, else null. Built-in kinds are read
  // with the As... reads.
  template <class T>
  const T* TryGet() const;
  template <class Sig>
  std::function<Sig> AsCallback() const;  // empty when absent or of another signature

  // For logs: numbers in the shortest round-trip form, independent of the locale.
  std::string ToDebugString() const;

  // Same kind and value; Int, Float and Double compare by exact numeric value. Enums
  // match only with the same type, Other values through their own ==, and callbacks
  // (which have no ==) only with copies of themselves.
  bool operator==(const Value& other) const;

 private:
  struct EnumValue {
    std::int64_t value;
    std::type_index type;
  };
  struct VectorValue {
    glm::vec4 components;  // unused ones are 0
    int dimension;
  };
  // Shared and never changed, so copies stay cheap and a copy is still equal to its source.
  struct Boxed {
    std::any value;
    bool (*equal)(const std::any&, const std::any&);  // null when the type has no ==
    bool isCallback;
  };
  using BoxPtr = std::shared_ptr<const Boxed>;

  template <class T>
  struct IsStdFunction : std::false_type {};
  template <class Sig>
  struct IsStdFunction<std::function<Sig>> : std::true_type {};

  explicit Value(BoxPtr box) : storage_(std::move(box)) {}
  template <class T>
  static Value Box(T value, bool isCallback);
  // Bool, Int, Float, Double or Enum converted to T; nullopt for other kinds, NaN and
  // values outside an integer T.
  template <class T>
  std::optional<T> ReadNumber() const;
  // The raw value of an Enum of `type` or of an Int.
  const std::int64_t* EnumRaw(std::type_index type) const;
  const Boxed* BoxOrNull() const;

  std::variant<std::monostate, bool, std::int64_t, float, double, std::string, EnumValue, VectorValue, BoxPtr,
               std::vector<Value>>
      storage_;
};

template <class T>
Value Value::From(T value) {
  if constexpr (std::is_constructible_v<Value, T>) {
    return Value(std::move(value));
  } else if constexpr (IsStdFunction<T>::value) {
    return Callback(std::move(value));
  } else {
    return Box(std::move(value), false);
  }
}

template <class Sig>
Value Value::Callback(std::function<Sig> callback) {
  if (!callback) return Value();
  return Box(std::move(callback), true);
}

template <class T>
Value Value::Box(T value, bool isCallback) {
  bool (*equal)(const std::any&, const std::any&) = nullptr;
  if constexpr (std::equality_comparable<T>) {
    equal = [](const std::any& a, const std::any& b) { return *std::any_cast<T>(&a) == *std::any_cast<T>(&b); };
  }
  return Value(std::make_shared<const Boxed>(Boxed{std::any(std::move(value)), equal, isCallback}));
}

template <value_detail::Enumeration E>
E Value::AsEnum(E def) const {
  using Underlying = std::underlying_type_t<E>;
  const std::int64_t* raw = EnumRaw(typeid(E));
  // The round trip rejects ints that E's underlying type cannot hold.
  if (raw == nullptr || static_cast<std::int64_t>(static_cast<Underlying>(*raw)) != *raw) return def;
  return static_cast<E>(static_cast<Underlying>(*raw));
}

template <class T>
const T* Value::TryGet() const {
  const Boxed* box = BoxOrNull();
  return box ? std::any_cast<T>(&box->value) : nullptr;
}

template <class Sig>
std::function<Sig> Value::AsCallback() const {
  const auto* callback = TryGet<std::function<Sig>>();
  return callback ? *callback : std::function<Sig>();
}

}  // namespace engine
