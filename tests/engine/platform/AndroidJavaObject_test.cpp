/*
 * Drives the C++ handles for Java classes and objects against a JavaRuntime that stands in for the
 * virtual machine. The fixture defines a class in that runtime; a test then calls it through
 * AndroidJavaClass or AndroidJavaObject, which pick a method by name and argument kinds and
 * convert the answer to the type asked for. A call that cannot be served answers the default of
 * that type and logs an error, and repeats of the same fault add no further entry. The tests
 * therefore check the answer and the number of errors together.
 */
#include "engine/platform/AndroidJavaObject.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/platform/JavaRuntime.h"

namespace engine {
namespace {

using K = JavaKind;
using Longs = std::vector<std::int64_t>;
using Ints = std::vector<std::int32_t>;
using Texts = std::vector<std::string>;

constexpr const char* kTool = "com.example.Tool";

// A class whose static "echo" has one overload per kind, answering its argument,
// and whose objects keep the text they were made with.
class BridgeTest : public ::testing::Test {
 protected:
  // Runs after the members are built, so the handle tool exists before its class is defined; the
  // local tool below is the runtime's side of that class and hides the handle.
  BridgeTest() {
    JavaInstance& tool = runtime.DefineClass(kTool);
    for (K kind : {K::Bool, K::Int, K::Long, K::Float, K::Double, K::String, K::StringArray, K::IntArray, K::LongArray,
                   K::Object}) {
      // The overloads differ only in their parameter kind, so a right answer also shows that the
      // argument's kind chose the right one.
      tool.DefineMethod("echo", {kind}, kind, [](const JavaArgs& args) { return args[0]; });
    }
    tool.DefineMethod("nothing", {}, K::String, [](const JavaArgs&) { return JavaValue(); });
    tool.DefineMethod("nobody", {}, K::Object, [](const JavaArgs&) { return JavaValue(); });
    // Declares an int but answers null, to reach the check on primitive results.
    tool.DefineMethod("broken", {}, K::Int, [](const JavaArgs&) { return JavaValue(); });
    tool.SetField("VERSION", JavaValue(3));
    tool.DefineMethod(std::string(JavaInstance::kConstructor), {K::String}, K::Object, [](const JavaArgs& args) {
      auto object = std::make_shared<JavaInstance>(kTool);
      object->SetField("label", args[0]);
      // The label is kept twice, as a field and as a method of the same name, so that Get and Call
      // can be tested apart.
      object->DefineMethod("label", {}, K::String, [label = args[0]](const JavaArgs&) { return label; });
      // Captures a raw pointer because the object owns this function: a shared_ptr to itself would
      // be a cycle and the object would never be freed.
      object->DefineMethod("same", {K::Object}, K::Bool, [raw = object.get()](const JavaArgs& args) {
        return JavaValue(args[0].AsObject().get() == raw);
      });
      return JavaValue(object);
    });
  }

  int Errors() const { return log.Count(LogLevel::Error); }

  // Members are built in this order and destroyed in reverse, so the log outlives the runtime and
  // the runtime outlives the handle.
  MemoryLogSink log;
  JavaRuntime runtime;
  AndroidJavaClass tool{kTool};
};

TEST_F(BridgeTest, StaticCallsPassAndAnswerEveryKind) {
  EXPECT_TRUE(tool.CallStatic<bool>("echo", true));
  EXPECT_EQ(tool.CallStatic<int>("echo", 7), 7);
  // 2^40 does not fit in 32 bits, so a conversion through int would change the answer.
  EXPECT_EQ(tool.CallStatic<std::int64_t>("echo", std::int64_t{1} << 40), std::int64_t{1} << 40);
  EXPECT_EQ(tool.CallStatic<float>("echo", 2.5f), 2.5f);
  // 0.1 has no exact binary form, so a detour through float would give another double and fail the
  // exact comparison.
  EXPECT_EQ(tool.CallStatic<double>("echo", 0.1), 0.1);
  // A char pointer converts to bool on its own in C++; a literal must still reach Java as a
  // String.
  EXPECT_EQ(tool.CallStatic<std::string>("echo", "text"), "text");
  EXPECT_EQ(tool.CallStatic<Texts>("echo", Texts{"a", "b"}), (Texts{"a", "b"}));
  EXPECT_EQ(tool.CallStatic<Ints>("echo", Ints{0, 255}), (Ints{0, 255}));
  EXPECT_EQ(tool.CallStatic<Longs>("echo", Longs{0, 18}), (Longs{0, 18}));
  EXPECT_EQ(Errors(), 0);

  // One entry for each of the nine calls above, so index 2 is the long one.
  ASSERT_EQ(runtime.calls().size(), 9u);
  EXPECT_EQ(runtime.calls()[2].className, kTool);
  EXPECT_EQ(runtime.calls()[2].method, "echo");
  EXPECT_EQ(runtime.calls()[2].args, (JavaArgs{std::int64_t{1} << 40}));
}

TEST_F(BridgeTest, ObjectsAreMadeByNameCalledAndPassedByIdentity) {
  AndroidJavaObject made(kTool, "first");
  AndroidJavaObject other(kTool, "second");
  ASSERT_FALSE(made.IsNull());
  EXPECT_EQ(made.className(), kTool);
  EXPECT_EQ(made.Call<std::string>("label"), "first");
  EXPECT_EQ(made.Get<std::string>("label"), "first");
  EXPECT_TRUE(made.Call<bool>("same", made));
  EXPECT_FALSE(made.Call<bool>("same", other));
  EXPECT_EQ(made.GetStatic<int>("VERSION"), 3);  // an object reaches its class's statics

  AndroidJavaObject echoed = tool.CallStatic<AndroidJavaObject>("echo", made);
  // The same instance comes back, not an equal copy: Java object identity survives the round trip.
  EXPECT_EQ(echoed.instance(), made.instance());
  EXPECT_EQ(Errors(), 0);
}

// Java tells an int from a long: the game must pass the kind the method takes.
TEST_F(BridgeTest, ArgumentsOfOtherKindsFindNoMethodAndAreLoggedOnce) {
  runtime.DefineClass("com.example.Vibrator").DefineMethod("vibrate", {K::Long}, [](const JavaArgs&) {});
  AndroidJavaClass vibrator("com.example.Vibrator");
  // The literal 18 is an int in C++ and so a Java int, which is not widened to the long that
  // vibrate takes.
  vibrator.CallStatic("vibrate", 18);
  vibrator.CallStatic("vibrate", 18);
  EXPECT_EQ(Errors(), 1);
  EXPECT_TRUE(log.Contains("no method com.example.Vibrator.vibrate(int); there is (long) -> void", LogLevel::Error));

  log.Clear();
  vibrator.CallStatic("vibrate", std::int64_t{18});
  EXPECT_EQ(Errors(), 0);
}

TEST_F(BridgeTest, UnknownClassesAndMethodsAreLoggedOnceAndAnswerDefaults) {
  AndroidJavaClass missing("com.example.Missing");
  EXPECT_FALSE(missing.CallStatic<bool>("anything"));
  EXPECT_EQ(missing.CallStatic<std::string>("other", 1), "");
  EXPECT_EQ(missing.GetStatic<int>("FIELD"), 0);
  EXPECT_TRUE(AndroidJavaObject("com.example.Missing").IsNull());
  // Four uses through two separate handles leave one entry, so a missing class is remembered
  // beyond the handle that met it.
  EXPECT_EQ(Errors(), 1);
  EXPECT_TRUE(log.Contains("no class com.example.Missing", LogLevel::Error));

  EXPECT_EQ(tool.CallStatic<int>("unknown"), 0);
  EXPECT_EQ(tool.CallStatic<int>("unknown"), 0);
  EXPECT_EQ(tool.GetStatic<Texts>("NOFIELD"), Texts{});
  // One for the missing class, one for both calls of unknown, one for the field.
  EXPECT_EQ(Errors(), 3);
  EXPECT_TRUE(log.Contains("no method com.example.Tool.unknown", LogLevel::Error));
  EXPECT_TRUE(log.Contains("no field com.example.Tool.NOFIELD", LogLevel::Error));
}

TEST_F(BridgeTest, ResultsReadAsAnotherKindGiveTheDefault) {
  // The method itself is found and runs with a boolean; only reading its answer as an int fails.
  EXPECT_EQ(tool.CallStatic<int>("echo", true), 0);
  EXPECT_TRUE(log.Contains("com.example.Tool.echo answers boolean, read as int", LogLevel::Error));
  EXPECT_EQ(tool.GetStatic<std::string>("VERSION"), "");
  EXPECT_EQ(Errors(), 2);

  log.Clear();
  tool.CallStatic("echo", true);                           // a void call reads nothing
  EXPECT_EQ(tool.CallStatic<std::string>("nothing"), "");  // a null text is no fault
  EXPECT_EQ(Errors(), 0);
  EXPECT_EQ(tool.CallStatic<int>("broken"), 0);  // a primitive cannot be null
  EXPECT_EQ(Errors(), 1);
}

TEST_F(BridgeTest, CallsOnNullObjectsAnswerDefaults) {
  AndroidJavaObject none = tool.CallStatic<AndroidJavaObject>("nobody");
  EXPECT_TRUE(none.IsNull());
  EXPECT_EQ(none.Call<std::string>("label"), "");
  EXPECT_EQ(none.Call<std::string>("label"), "");
  EXPECT_EQ(tool.Call<int>("label"), 0);  // a class handle has no instance
  // The three calls of label, two on the null object and one on the class handle, share one entry.
  EXPECT_EQ(Errors(), 1);
  EXPECT_TRUE(log.Contains("label called on a null object", LogLevel::Error));
}

// No JavaRuntime is created here, so the handles have nothing to call into and still must not
// crash.
TEST(BridgeWithoutRuntime, EveryCallAnswersItsDefault) {
  MemoryLogSink log;
  AndroidJavaClass player("com.kestle3d.player.KestlePlayer");
  EXPECT_TRUE(player.GetStatic<AndroidJavaObject>("currentActivity").IsNull());
  EXPECT_FALSE(player.CallStatic<bool>("isEnableLog"));
  // An upper limit rather than an exact count: the test accepts one error for both calls or none
  // at all.
  EXPECT_LE(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace engine
