/*
 * Registers the handlers that answer the app's calls on the simulated activity and on a utility
 * class. The constructor does all the registering; afterwards the code runs only when the program
 * makes one of those calls. Queries return their value at once, while requests such as login or
 * payment answer later with a message to the bridge object. Handlers read the settings at the
 * moment of the call, so a change to them takes effect from the next call on. Payments and the
 * history query share the settings' order list, and a successful init leaves its time for a later
 * query.
 */
#include "engine/platform/SimulatedSdk.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/NativeMessages.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SimulatedNative.h"

namespace engine {
namespace {

using K = JavaKind;
using nlohmann::ordered_json;

// The closure owns the value and returns a copy on each call, so it stays valid after
// registration. Taking a JavaValue lets callers pass plain literals, vectors and numbers.
auto Constant(JavaValue value) {
  return [value = std::move(value)](const JavaArgs&) { return value; };
}
// For calls that must exist with the right parameter kinds but have no effect here.
void Ignore(const JavaArgs&) {}

// The game's records cross as JSON objects; a broken one is a fault on the game's side.
void ExpectJsonObject(const char* method, const std::string& text) {
  // With exceptions turned off, a syntax error yields a discarded value instead of a throw, so bad
  // text ends in a warning and the call still completes. Valid JSON of another type, such as [1],
  // is warned about too.
  const ordered_json parsed = ordered_json::parse(text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    Debug::LogWarning(std::string("Native: ") + method + " was given text that is not a JSON object (" +
                      std::to_string(text.size()) + " bytes)");
  }
}

// from_chars stops at the first character that does not fit, so the end must be compared with the
// end of the text: "4.99" passes, while "4.99 USD" stops at the space and fails. The parse does
// not depend on the locale; the decimal separator is a point.
bool IsDecimal(const std::string& text) {
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// Built anew for each call, so the version and the screen values are those of the moment. The
// ordered JSON type keeps the members in the order written here.
std::string BasicInfoJson() {
  ordered_json info{{"gameId", 1},
                    {"channelId", 1},
                    {"channelIdSecond", 0},
                    {"sdkVersion", "1.0"},
                    {"osVersion", "11"},
                    {"manufacturer", "Simulated"},
                    {"model", "Simulated"},
                    {"terminal", 1},
                    {"imei", ""},
                    {"imsi", ""},
                    {"deviceId", "simulated"},
                    {"uniqueId", "simulated"},
                    {"adjustAdId", ""},
                    {"versionCode", 1},
                    {"versionName", Application::version()},
                    {"packageName", "com.boltline.tamber"},
                    {"screenWidth", Screen::width},
                    {"screenHeight", Screen::height},
                    {"densityDpi", static_cast<int>(Screen::dpi)},
                    {"networkType", "wifi"},
                    {"language", "en"},
                    {"regions", "US"},
                    {"abTestFlag", ""}};
  return info.dump();
}

}  // namespace

// The handlers registered here keep a pointer to this object and reach the settings through
// native_, so the object must stay at its address for as long as they can be called.
SimulatedSdk::SimulatedSdk(SimulatedNative& native) : native_(native) {
  JavaInstance& activity = native_.activity();
  DefineStartUp(activity);
  DefineAccount(activity);
  DefineStore(activity);
  DefineRecords(activity);
  DefineQueries(activity);
  DefineUtilityClass();
}

void SimulatedSdk::DefineStartUp(JavaInstance& activity) {
  // DefineMethod is used in two forms: given a return kind, the handler hands back a JavaValue;
  // without one it returns nothing, and an answer, if there is one, arrives as a message.
  activity.DefineMethod("isEnableLog", {}, K::Bool,
                        [this](const JavaArgs&) { return JavaValue(native_.settings().enableLog); });
  activity.DefineMethod("onGameReady", {}, [this](const JavaArgs&) {
    if (native_.settings().ready) native_.AnswerBridge("SdkLife", "onSdkReady");
  });
  activity.DefineMethod("kestleLog", {K::String},
                        [](const JavaArgs& args) { Debug::Log("[native] " + args[0].AsString()); });
  activity.DefineMethod("init", {}, [this](const JavaArgs&) { AnswerInit(); });
  activity.DefineMethod("getLastInitTime", {}, K::Long, [this](const JavaArgs&) { return JavaValue(lastInitUnixMs_); });
  activity.DefineMethod("closeGame", {}, [](const JavaArgs&) { Application::Quit(); });
  activity.DefineMethod("showExitDialog", {}, [this](const JavaArgs&) { native_.AnswerBridge("OnExitCallBack", "0"); });
}

// Success schedules its own callback instead of using AnswerBridge, because the time has to be
// stamped when the answer goes out and not when init is called.
void SimulatedSdk::AnswerInit() {
  switch (native_.settings().init) {
    case NativeAnswer::Succeed:
      // With a delay of 0.2, an init called at 10.0 s leaves getLastInitTime unchanged until 10.2
      // s.
      native_.schedule().After(native_.settings().answerDelay, [this] {
        // Stamped before the message is posted, so code that reacts to the answer by calling
        // getLastInitTime finds the new time.
        lastInitUnixMs_ = Engine::Current().clock().UnixTimeMilliseconds();
        NativeMessages::Post(SimulatedNative::kBridgeObject, "SdkInitCallBack", "0");
      });
      break;
    // A failure leaves lastInitUnixMs_ alone: the time of an earlier success stays, or 0 if there
    // was none.
    case NativeAnswer::Fail:
      native_.AnswerBridge("SdkInitCallBack", "1");
      break;
    case NativeAnswer::Silent:
      break;
  }
}

void SimulatedSdk::DefineAccount(JavaInstance& activity) {
  activity.DefineMethod("login", {}, [this](const JavaArgs&) { AnswerLogin(); });
  // The closure copies only the pointer, which stays valid after the loop because string literals
  // live as long as the program. A list of temporary strings would not allow this.
  for (const char* method : {"onCreateRoleSuc", "onLoginServerSuc", "updateRoleInfo"}) {
    activity.DefineMethod(method, {K::String},
                          [method](const JavaArgs& args) { ExpectJsonObject(method, args[0].AsString()); });
  }
  activity.DefineMethod("onCreateRoleFail", {K::Int, K::String}, Ignore);
  activity.DefineMethod("onLoginServerFail", {K::Int, K::String}, Ignore);
}

// The answer text is put together at the call, so settings changed during the delay do not alter a
// login already under way.
void SimulatedSdk::AnswerLogin() {
  const SimulatedNativeSettings& s = native_.settings();
  if (s.login == NativeAnswer::Silent) return;
  const bool ok = s.login == NativeAnswer::Succeed;
  // All four members are present in both outcomes, with empty text where one does not apply, and
  // statusCode is a text, not a number.
  ordered_json answer{{"statusCode", ok ? "0" : "1"},
                      {"userId", ok ? s.userId : ""},
                      {"token", ok ? s.token : ""},
                      {"desc", ok ? "" : "guest login failed"}};
  native_.AnswerBridge("LoginCallBack", answer.dump());
}

void SimulatedSdk::DefineStore(JavaInstance& activity) {
  activity.DefineMethod("startPay", {K::String, K::String, K::String, K::String, K::String},
                        [this](const JavaArgs& args) { AnswerPay(args); });
  activity.DefineMethod("queryHistoryOrders", {}, [this](const JavaArgs&) {
    // Starting from an explicit array makes an empty history come out as "[]"; a default JSON
    // value would come out as "null". The list is a snapshot: an order added during the answer
    // delay is not in it.
    ordered_json orders = ordered_json::array();
    for (const StoreOrder& order : native_.settings().orders) {
      // Each inner pair begins with a text, which makes the library build an object with four
      // members and not an array of pairs.
      orders.push_back({{"gameOrderId", order.gameOrderId},
                        {"productId", order.productId},
                        {"gameExtra", order.gameExtra},
                        {"statusCode", order.statusCode}});
    }
    native_.AnswerBridge("QueryOrderCallBack", orders.dump());
  });
  activity.DefineMethod("share", {K::String}, [this](const JavaArgs& args) {
    const ordered_json request = ordered_json::parse(args[0].AsString(), nullptr, false);
    // The order of the tests matters: unparsable text is not an object and stops at the first, and
    // the const operator[] may only be used on a key known to exist. {"sharePlatform": 3} fails
    // the last test and is answered with "1" and an empty platform.
    const bool readable =
        request.is_object() && request.contains("sharePlatform") && request["sharePlatform"].is_string();
    ordered_json answer{{"statusCode", readable ? "0" : "1"},
                        {"platform", readable ? request["sharePlatform"].get<std::string>() : ""}};
    native_.AnswerBridge("ShareCallBack", answer.dump());
  });
}

// The arguments are product, amount, currency, order id and extra, in that order. The order is
// entered in the history before the answer is sent, so a game that queries on receiving
// PayCallBack finds it.
void SimulatedSdk::AnswerPay(const JavaArgs& args) {
  const std::string& product = args[0].AsString();
  // A malformed amount is only logged; the payment goes on as the settings say.
  if (!IsDecimal(args[1].AsString())) {
    Debug::LogWarning("Native: startPay was given the amount \"" + args[1].AsString() + "\", not a decimal number");
  }
  const PayAnswer answer = native_.settings().pay;
  // A pending payment is entered at once as completed, "0", but gets no PayCallBack, so the game
  // can learn of it only through queryHistoryOrders.
  if (answer == PayAnswer::Succeed || answer == PayAnswer::Pending) {
    // This changes the live settings. Entries are not compared, so two payments with the same
    // order id give two entries.
    native_.settings().orders.push_back(StoreOrder{args[3].AsString(), product, args[4].AsString(), "0"});
  }
  const char* status = nullptr;
  switch (answer) {
    case PayAnswer::Succeed:
      status = "0";
      break;
    case PayAnswer::Fail:
      status = "1";
      break;
    case PayAnswer::Cancel:
      status = "2";
      break;
    // Both leave before the answer is built, so status is set whenever the code below is reached.
    case PayAnswer::Pending:
    case PayAnswer::Silent:
      return;
  }
  // The extra text goes back unchanged in all three outcomes: a cancelled payment with extra
  // "lvl3" answers {"statusCode":"2","gameExtra":"lvl3"}.
  native_.AnswerBridge("PayCallBack", ordered_json{{"statusCode", status}, {"gameExtra", args[4].AsString()}}.dump());
}

void SimulatedSdk::DefineRecords(JavaInstance& activity) {
  // Only the third argument, the JSON, is checked; the event name and token are accepted as they
  // come.
  activity.DefineMethod("trackEvent", {K::String, K::String, K::String},
                        [](const JavaArgs& args) { ExpectJsonObject("trackEvent", args[2].AsString()); });
  for (const char* method : {"setUserProperty", "sensorsTrack"}) {
    activity.DefineMethod(method, {K::String},
                          [method](const JavaArgs& args) { ExpectJsonObject(method, args[0].AsString()); });
  }
  activity.DefineMethod("adjustEvent", {K::String}, Ignore);
  activity.DefineMethod("adjustEventParam", {K::String, K::StringArray, K::StringArray}, Ignore);
  for (const char* method :
       {"rateUs", "openMarketDetailPage", "showTermsOfService", "showPrivacyPolicy", "ShowSplash"}) {
    activity.DefineMethod(method, {}, Ignore);
  }
  activity.DefineMethod("showWebDialog", {K::String, K::String}, Ignore);
  activity.DefineMethod("showToast", {K::String},
                        [](const JavaArgs& args) { Debug::Log("[native toast] " + args[0].AsString()); });
  activity.DefineMethod("finishCapture", {K::String},
                        [](const JavaArgs& args) { Debug::Log("[native] capture finished: " + args[0].AsString()); });
}

void SimulatedSdk::DefineQueries(JavaInstance& activity) {
  // The remote key of the first argument, the second argument when there is none.
  auto config = [this](const JavaArgs& args, const std::string& missing) {
    // Looked up with find, so asking for an unknown key does not add it to the table. The result
    // is returned as a copy, which lets a caller pass a temporary such as "" for the missing
    // value.
    const auto& table = native_.settings().config;
    auto it = table.find(args[0].AsString());
    return it == table.end() ? missing : it->second;
  };
  activity.DefineMethod("getConfig", {K::String, K::String}, K::String,
                        [config](const JavaArgs& args) { return JavaValue(config(args, args[1].AsString())); });
  activity.DefineMethod("getABTestValue", {K::String}, K::String,
                        [config](const JavaArgs& args) { return JavaValue(config(args, "")); });
  // A missing key gives false even when compared with "", although getABTestValue answers "" for
  // it. With config {"k": "b"}, ("k", "b") is true, while ("k", "a") and ("x", "") are false.
  activity.DefineMethod("isABTestKey", {K::String, K::String}, K::Bool, [this](const JavaArgs& args) {
    const auto& table = native_.settings().config;
    auto it = table.find(args[0].AsString());
    return JavaValue(it != table.end() && it->second == args[1].AsString());
  });
  auto connected = [this](const JavaArgs&) { return JavaValue(native_.settings().networkConnected); };
  activity.DefineMethod("isNetworkConnected", {}, K::Bool, connected);
  activity.DefineMethod("isMobileContected", {}, K::Bool, connected);
  activity.DefineMethod("getNotchHeight", {}, K::Int, [](const JavaArgs&) {
    // The safe area's upper edge is measured from the bottom of the screen, so the remainder is
    // the strip above it: height 2400 with yMax 2310 gives 90. A fraction is cut off.
    return JavaValue(static_cast<int>(static_cast<float>(Screen::height) - Screen::safeArea.yMax()));
  });
  activity.DefineMethod("getBasicInfo", {}, K::String, [](const JavaArgs&) { return JavaValue(BasicInfoJson()); });
  activity.DefineMethod("getVersion", {}, K::String, [](const JavaArgs&) { return JavaValue(Application::version()); });
  activity.DefineMethod("isAppInstalled", {K::String}, K::Bool, Constant(false));
  activity.DefineMethod("getAdParam", {}, K::StringArray, Constant(std::vector<std::string>()));
  for (const char* flag : {"getIsAdTest", "getIsAdDebug", "getIsUmTest", "getIsUmDebug"}) {
    activity.DefineMethod(flag, {}, K::Bool, Constant(false));
  }
  activity.DefineMethod("getFlavors", {}, K::Int, Constant(0));
  activity.DefineMethod("getSdkEnvironment", {}, K::String, Constant("simulated"));
  activity.DefineMethod("getUmAppkey", {}, K::String, Constant(""));
  activity.DefineMethod("getUmChannel", {}, K::String, Constant("simulated"));
  activity.DefineMethod("getGoogleAdsID", {}, K::String, Constant("00000000-0000-0000-0000-000000000000"));
  activity.DefineMethod("getBuildId", {}, K::Int, Constant(1));
  activity.DefineMethod("getPackName", {}, K::String, Constant("com.boltline.tamber"));
}

void SimulatedSdk::DefineUtilityClass() {
  JavaInstance& utility = native_.runtime().DefineClass(kUtilityClass);
  // Construction is registered as a method under the reserved constructor name; each call gives a
  // new, separate instance carrying the class name.
  utility.DefineMethod(std::string(JavaInstance::kConstructor), {}, K::Object,
                       [](const JavaArgs&) { return JavaValue(std::make_shared<JavaInstance>(kUtilityClass)); });
  utility.DefineMethod("GetBuildBrand", {}, K::String, Constant("Simulated"));
  utility.DefineMethod("getMemory", {}, K::Float, Constant(4096.0f));
}

}  // namespace engine
