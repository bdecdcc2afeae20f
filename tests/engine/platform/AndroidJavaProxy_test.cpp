/*
 * Tests the way back from Java to C++: a proxy subclass registers a function per Java method name,
 * and Invoke finds it by name and argument kinds, converts the arguments and returns the result as
 * a JavaValue. A name or argument list that does not match runs nothing, logs once and answers
 * null. The last test hands a proxy to Java code that keeps it and calls it later.
 */
#include "engine/platform/AndroidJavaProxy.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/platform/JavaRuntime.h"

namespace engine {
namespace {

using K = JavaKind;

// Its functions capture this, so they write to the events of the very object that was constructed;
// hold it in one place or through a shared_ptr instead of copying it.
class Listener : public AndroidJavaProxy {
 public:
  Listener() : AndroidJavaProxy("com.example.Listener") {
    Implement("onAdClose", [this](std::string type, std::string id) { events.push_back(type + ":" + id); });
    Implement("onInit", [this] { events.push_back("init"); });
    // The parameter types of the function set the kinds Java must pass, here an int and a long,
    // and its return type sets the kind of the answer.
    Implement("score", [](int base, std::int64_t bonus) { return static_cast<std::int64_t>(base) + bonus; });
    Implement("holder", [this](AndroidJavaObject object) { events.push_back(object.className()); });
  }
  std::vector<std::string> events;
};

TEST(AndroidJavaProxy, JavaCallsItsMethodsByNameWithTypedArguments) {
  MemoryLogSink log;
  Listener listener;
  EXPECT_EQ(listener.javaInterface(), "com.example.Listener");
  EXPECT_TRUE(listener.Implements("onAdClose"));

  // A function that returns nothing answers Java with null.
  EXPECT_TRUE(listener.Invoke("onAdClose", {"Reward", "unit-1"}).IsNull());
  listener.Invoke("onInit", {});
  EXPECT_EQ(listener.Invoke("score", {40, std::int64_t{2}}), JavaValue(std::int64_t{42}));
  listener.Invoke("holder", {std::make_shared<JavaInstance>("com.example.Holder")});
  EXPECT_EQ(listener.events, (std::vector<std::string>{"Reward:unit-1", "init", "com.example.Holder"}));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(AndroidJavaProxy, UnknownMethodsAndOtherKindsAreLoggedOnceAndAnswerNull) {
  MemoryLogSink log;
  Listener listener;
  EXPECT_TRUE(listener.Invoke("onAdShow", {"Reward"}).IsNull());
  EXPECT_TRUE(listener.Invoke("onAdShow", {"Reward"}).IsNull());
  EXPECT_TRUE(listener.Invoke("onAdClose", {"Reward", 1}).IsNull());
  EXPECT_TRUE(listener.Invoke("onAdClose", {"Reward"}).IsNull());
  // Both onAdShow calls share one entry. The two wrong argument lists for onAdClose, a wrong kind
  // and a missing argument, get one each.
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
  EXPECT_TRUE(log.Contains("proxy com.example.Listener has no onAdClose(String, int)", LogLevel::Error));
  EXPECT_TRUE(listener.events.empty());

  listener.Invoke("onAdClose", {"Banner", "b"});  // still working
  EXPECT_EQ(listener.events, std::vector<std::string>{"Banner:b"});
}

TEST(AndroidJavaProxy, JavaKeepsAProxyItIsGivenAndCallsItLater) {
  JavaRuntime runtime;
  std::shared_ptr<AndroidJavaProxy> kept;
  runtime.DefineClass("com.example.Ads").DefineMethod("init", {K::Proxy}, [&](const JavaArgs& args) {
    // Takes a share in the proxy, as Java would keep a reference, so it can be called after init
    // has returned.
    kept = args[0].AsProxy();
  });
  auto listener = std::make_shared<Listener>();
  AndroidJavaClass("com.example.Ads").CallStatic("init", listener);
  ASSERT_EQ(kept, listener);
  kept->Invoke("onInit", {});
  EXPECT_EQ(listener->events, std::vector<std::string>{"init"});
}

}  // namespace
}  // namespace engine
