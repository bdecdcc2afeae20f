#pragma once
// The game's handles on Java: AndroidJavaObject for an object, AndroidJavaClass
// for a class's statics, both by Java name. Calls and field reads name the
// member and pass typed arguments; the result type is the template argument:
//
//   AndroidJavaClass player("com.kestle3d.player.KestlePlayer");
//   AndroidJavaObject activity = player.GetStatic<AndroidJavaObject>("currentActivity");
//   bool logs = activity.Call<bool>("isEnableLog");
//   activity.Call("createBanner", placement, 80);
//
// Arguments: bool, int, long (std::int64_t), float, double, text, arrays of
// texts, ints and longs, other objects, and proxies (std::shared_ptr of an
// AndroidJavaProxy subclass). Results: those, void, and AndroidJavaObject.
// A call that does not resolve is logged once by the runtime and answers the
// default of its type (false, 0, empty text, empty array, null object).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/platform/JavaValue.h"

namespace engine {

class AndroidJavaObject;

namespace java_bridge {

template <class R>
struct ResultKind;
template <>
struct ResultKind<void> : std::integral_constant<JavaKind, JavaKind::Void> {};
template <>
struct ResultKind<bool> : std::integral_constant<JavaKind, JavaKind::Bool> {};
template <>
struct ResultKind<std::int32_t> : std::integral_constant<JavaKind, JavaKind::Int> {};
template <>
struct ResultKind<std::int64_t> : std::integral_constant<JavaKind, JavaKind::Long> {};
template <>
struct ResultKind<float> : std::integral_constant<JavaKind, JavaKind::Float> {};
template <>
struct ResultKind<double> : std::integral_constant<JavaKind, JavaKind::Double> {};
template <>
struct ResultKind<std::string> : std::integral_constant<JavaKind, JavaKind::String> {};
template <>
struct ResultKind<std::vector<std::string>> : std::integral_constant<JavaKind, JavaKind::StringArray> {};
template <>
struct ResultKind<std::vector<std::int32_t>> : std::integral_constant<JavaKind, JavaKind::IntArray> {};
template <>
struct ResultKind<std::vector<std::int64_t>> : std::integral_constant<JavaKind, JavaKind::LongArray> {};
template <>
struct ResultKind<AndroidJavaObject> : std::integral_constant<JavaKind, JavaKind::Object> {};
template <>
struct ResultKind<std::shared_ptr<AndroidJavaProxy>> : std::integral_constant<JavaKind, JavaKind::Proxy> {};

// The value `arg` stands for on the Java side.
JavaValue ToJava(const AndroidJavaObject& object);
template <class T>
requires(!std::is_base_of_v<AndroidJavaObject, std::remove_cvref_t<T>>) JavaValue ToJava(T&& arg) {
  return JavaValue(std::forward<T>(arg));
}

// A result read as R (R = void reads nothing).
template <class R>
R FromJava(const JavaValue& value);

// Non-template halves of the calls; they go to the current runtime.
JavaValue CallStatic(std::string_view className, std::string_view method, JavaArgs args, JavaKind wanted);
JavaValue Call(const std::shared_ptr<JavaInstance>& target, std::string_view method, JavaArgs args, JavaKind wanted);
JavaValue GetStatic(std::string_view className, std::string_view field, JavaKind wanted);
JavaValue Get(const std::shared_ptr<JavaInstance>& target, std::string_view field, JavaKind wanted);
std::shared_ptr<JavaInstance> New(std::string_view className, JavaArgs args);

}  // namespace java_bridge

class AndroidJavaObject {
 public:
  AndroidJavaObject() = default;  // null
  // `new className(args...)`: a null object when the class cannot be made.
  template <class... A>
  explicit AndroidJavaObject(std::string className, A&&... args)
      : className_(className),
        instance_(java_bridge::New(className, {java_bridge::ToJava(std::forward<A>(args))...})) {}
  // The handle of an object the Java side already has.
  explicit AndroidJavaObject(std::shared_ptr<JavaInstance> instance);

  template <class R = void, class... A>
  R Call(std::string_view method, A&&... args) const {
    return java_bridge::FromJava<R>(java_bridge::Call(
        instance_, method, {java_bridge::ToJava(std::forward<A>(args))...}, java_bridge::ResultKind<R>::value));
  }
  template <class R = void, class... A>
  R CallStatic(std::string_view method, A&&... args) const {
    return java_bridge::FromJava<R>(java_bridge::CallStatic(
        className_, method, {java_bridge::ToJava(std::forward<A>(args))...}, java_bridge::ResultKind<R>::value));
  }
  template <class R>
  R Get(std::string_view field) const {
    return java_bridge::FromJava<R>(java_bridge::Get(instance_, field, java_bridge::ResultKind<R>::value));
  }
  template <class R>
  R GetStatic(std::string_view field) const {
    return java_bridge::FromJava<R>(java_bridge::GetStatic(className_, field, java_bridge::ResultKind<R>::value));
  }

  bool IsNull() const { return instance_ == nullptr; }
  explicit operator bool() const { return !IsNull(); }
  // The Java class name: the one asked for, also when it could not be made;
  // empty for a null object answered by Java.
  const std::string& className() const { return className_; }
  const std::shared_ptr<JavaInstance>& instance() const { return instance_; }

 protected:
  struct ClassOnly {};
  AndroidJavaObject(ClassOnly, std::string className) : className_(std::move(className)) {}

 private:
  std::string className_;
  std::shared_ptr<JavaInstance> instance_;
};

// A class's statics by Java name. Instance calls on it answer defaults.
class AndroidJavaClass : public AndroidJavaObject {
 public:
  explicit AndroidJavaClass(std::string className) : AndroidJavaObject(ClassOnly{}, std::move(className)) {}
};

namespace java_bridge {

template <class R>
R FromJava(const JavaValue& value) {
  if constexpr (std::is_void_v<R>) {
    return;
  } else if constexpr (std::is_same_v<R, bool>) {
    return value.AsBool();
  } else if constexpr (std::is_same_v<R, std::int32_t>) {
    return value.AsInt();
  } else if constexpr (std::is_same_v<R, std::int64_t>) {
    return value.AsLong();
  } else if constexpr (std::is_same_v<R, float>) {
    return value.AsFloat();
  } else if constexpr (std::is_same_v<R, double>) {
    return value.AsDouble();
  } else if constexpr (std::is_same_v<R, std::string>) {
    return value.AsString();
  } else if constexpr (std::is_same_v<R, std::vector<std::string>>) {
    return value.AsStringArray();
  } else if constexpr (std::is_same_v<R, std::vector<std::int32_t>>) {
    return value.AsIntArray();
  } else if constexpr (std::is_same_v<R, std::vector<std::int64_t>>) {
    return value.AsLongArray();
  } else if constexpr (std::is_same_v<R, AndroidJavaObject>) {
    return AndroidJavaObject(value.AsObject());
  } else {
    static_assert(std::is_same_v<R, std::shared_ptr<AndroidJavaProxy>>, "not a Java result type");
    return value.AsProxy();
  }
}

}  // namespace java_bridge

}  // namespace engine
