#pragma once
// A game-side implementation of a Java interface, named by the interface's
// Java name. A subclass implements the interface's methods by name in its
// constructor; the native side keeps the proxy it was given and calls those
// methods by name with Java arguments:
//
//   class RequestCallback : public engine::AndroidJavaProxy {
//    public:
//     RequestCallback() : AndroidJavaProxy("com.toutiao.ads.RequestCallback") {
//       Implement("onAdClose", [this](std::string adType, std::string adId) { ... });
//     }
//   };
//   auto listener = std::make_shared<RequestCallback>();
//   holder.CallStatic("ADSDKInit", listener, appKey, std::string());
//
// A method the proxy does not implement, or a call with arguments of other
// kinds, is logged once and answers null, and the proxy goes on working.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/platform/AndroidJavaObject.h"

namespace engine {

class AndroidJavaProxy {
 public:
  explicit AndroidJavaProxy(std::string javaInterface) : javaInterface_(std::move(javaInterface)) {}
  virtual ~AndroidJavaProxy() = default;
  AndroidJavaProxy(const AndroidJavaProxy&) = delete;
  AndroidJavaProxy& operator=(const AndroidJavaProxy&) = delete;

  const std::string& javaInterface() const { return javaInterface_; }
  bool Implements(std::string_view method) const;

  // Called by the Java side.
  JavaValue Invoke(std::string_view method, const JavaArgs& args);

 protected:
  // `handler` takes the method's arguments as C++ values (the argument types of
  // AndroidJavaObject calls) and answers void or a result.
  template <class F>
  void Implement(std::string method, F handler) {
    ImplementFunction(std::move(method), std::function(std::move(handler)));
  }

 private:
  struct Binding {
    std::string name;
    std::vector<JavaKind> parameters;
    std::function<JavaValue(const JavaArgs&)> run;
  };

  template <class R, class... A>
  void ImplementFunction(std::string method, std::function<R(A...)> handler);
  template <class R, class... A, std::size_t... I>
  static JavaValue Run(const std::function<R(A...)>& handler, const JavaArgs& args, std::index_sequence<I...>);

  std::string javaInterface_;
  std::vector<Binding> methods_;
  std::set<std::string, std::less<>> reported_;
};

template <class R, class... A>
void AndroidJavaProxy::ImplementFunction(std::string method, std::function<R(A...)> handler) {
  std::vector<JavaKind> parameters{java_bridge::ResultKind<std::remove_cvref_t<A>>::value...};
  methods_.push_back(
      Binding{std::move(method), std::move(parameters), [handler = std::move(handler)](const JavaArgs& args) {
                return Run(handler, args, std::index_sequence_for<A...>());
              }});
}

template <class R, class... A, std::size_t... I>
JavaValue AndroidJavaProxy::Run(const std::function<R(A...)>& handler, const JavaArgs& args,
                                std::index_sequence<I...>) {
  if constexpr (std::is_void_v<R>) {
    handler(java_bridge::FromJava<std::remove_cvref_t<A>>(args[I])...);
    return JavaValue();
  } else {
    return java_bridge::ToJava(handler(java_bridge::FromJava<std::remove_cvref_t<A>>(args[I])...));
  }
}

}  // namespace engine
