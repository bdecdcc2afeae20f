#pragma once
// One argument or result crossing the Java bridge. The kinds are Java's, and
// they are kept apart as Java keeps them: an `int` is not a `long`, so a call
// that passes 18 where the Java method takes a long finds no method, exactly
// as it would on the phone. Pass `std::int64_t` (or a `L` literal) for longs.

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

class JavaInstance;
class AndroidJavaProxy;

// Void and the primitive and reference kinds of a method's signature. Null is
// a value only: a null reference, or the result of a void method.
enum class JavaKind {
  Void,
  Null,
  Bool,
  Int,
  Long,
  Float,
  Double,
  String,
  StringArray,
  IntArray,
  LongArray,
  Object,
  Proxy
};

// Java's spelling: "boolean", "long[]", "String", ...
const char* JavaKindName(JavaKind kind);
// A primitive can never be null; every other kind is a reference.
bool IsJavaReference(JavaKind kind);

class JavaValue {
 public:
  JavaValue() = default;           // null
  template <std::same_as<bool> B>  // exactly bool: pointers and ints must not turn into booleans
  JavaValue(B value) : storage_(value) {}
  template <std::same_as<int> I>
  JavaValue(I value) : storage_(static_cast<std::int32_t>(value)) {}
  template <class L>
  requires std::same_as<L, long> || std::same_as<L, long long> JavaValue(L value)
      : storage_(static_cast<std::int64_t>(value)) {}
  JavaValue(float value) : storage_(value) {}
  JavaValue(double value) : storage_(value) {}
  JavaValue(const char* text);  // null reads as a null reference
  JavaValue(std::string text) : storage_(std::move(text)) {}
  JavaValue(std::string_view text) : storage_(std::string(text)) {}
  JavaValue(std::vector<std::string> items) : storage_(std::move(items)) {}
  JavaValue(std::vector<std::int32_t> items) : storage_(std::move(items)) {}
  JavaValue(std::vector<std::int64_t> items) : storage_(std::move(items)) {}
  JavaValue(std::shared_ptr<JavaInstance> object);  // an empty pointer is null
  template <class P>
  requires std::is_convertible_v<P*, AndroidJavaProxy*> JavaValue(std::shared_ptr<P> proxy)
      : JavaValue(std::shared_ptr<AndroidJavaProxy>(std::move(proxy)), 0) {}

  JavaKind kind() const;
  bool IsNull() const { return kind() == JavaKind::Null; }

  // Each read gives `def` (or an empty value) when the kind differs; the bridge
  // has already checked kinds where a mismatch is a fault.
  bool AsBool(bool def = false) const;
  std::int32_t AsInt(std::int32_t def = 0) const;
  std::int64_t AsLong(std::int64_t def = 0) const;
  float AsFloat(float def = 0.0f) const;
  double AsDouble(double def = 0.0) const;
  std::string AsString(std::string_view def = "") const;
  const std::vector<std::string>& AsStringArray() const;
  const std::vector<std::int32_t>& AsIntArray() const;
  const std::vector<std::int64_t>& AsLongArray() const;
  std::shared_ptr<JavaInstance> AsObject() const;
  std::shared_ptr<AndroidJavaProxy> AsProxy() const;

  // For logs: 18L, "text", [0, 255], com.example.Thing@, proxy com.example.Listener.
  std::string ToDebugString() const;

  // Same kind and value; objects and proxies by identity.
  bool operator==(const JavaValue& other) const = default;

 private:
  JavaValue(std::shared_ptr<AndroidJavaProxy> proxy, int);

  std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, std::vector<std::string>,
               std::vector<std::int32_t>, std::vector<std::int64_t>, std::shared_ptr<JavaInstance>,
               std::shared_ptr<AndroidJavaProxy>>
      storage_;
};

using JavaArgs = std::vector<JavaValue>;

// "(String, int)": the kinds of `args`, for logs.
std::string JavaSignature(const JavaArgs& args);
std::string JavaSignature(const std::vector<JavaKind>& parameters);

// Whether a value of kind `given` may be passed where `parameter` is declared:
// primitives exactly, String and arrays as themselves or null, proxies as
// themselves or null, and an Object parameter takes any reference.
bool JavaAccepts(JavaKind parameter, JavaKind given);

}  // namespace engine
