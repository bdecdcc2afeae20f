#pragma once
// How the simulated native layer answers. By default everything succeeds
// about 0.2 s of real time after the call. A test changes the members; the
// program reads them from a JSON file (`--native FILE`): one JSON object,
// every member optional.
//
//   member            default            meaning
//   answerDelay       0.2                number >= 0: seconds of real time before each answer
//   ready             true               false: "onGameReady" never gets "SdkLife" "onSdkReady"
//   enableLog         true               the answer of "isEnableLog" ("kestleLog" lines come only when true)
//   init              "succeed"          answer of "init": "SdkInitCallBack" "0"; "fail": "1"
//   login             "succeed"          answer of "login": "LoginCallBack" statusCode "0" with userId
//                                        and token; "fail": statusCode "1" with a desc
//   userId            "guest-1001"       text: the guest login's user id
//   token             "simulated-token"  text: the guest login's token
//   pay               "succeed"          answer of "startPay": "PayCallBack" statusCode "0"; "fail": "1";
//                                        "cancel" (the player backed out): "2"; gameExtra is the one
//                                        "startPay" was given. "pending": no answer now; the store
//                                        completes the order later and keeps it in its history
//   orders            []                 the store's history, answered by "queryHistoryOrders": each
//                                        {"gameOrderId", "productId", "gameExtra", "statusCode"}, every
//                                        member a text ("statusCode" "0" for a completed order)
//   ads               closed, rewarded   ad script of every ad (below)
//   ads.placements    {}                 ad scripts by placement name (by unit id for the dormant ad
//                                        networks); their missing members come from "ads"
//   config            {}                 "getConfig" values by key: texts, numbers or booleans (answered
//                                        as their text); other keys answer the caller's default
//   networkConnected  true               the answer of "isNetworkConnected" and "isMobileContected"
//   messages          []                 extra messages, each {"object" (default "sdkBridge"), "method",
//                                        "text", "at" (seconds of real time since start-up)}
//
//   answer     "succeed", "fail", or "silent" (never answers); "pay" has two more, above
//   ad script  {"outcome", "rewarded", "duration"}, every member optional:
//     outcome    "closed"   opened (callbackType 1), closed (3) `duration` later; the default
//                "failed"   failed (2), never opened
//                "noClose"  opened and never closed; full-screen ads asked for later fail
//                "silent"   no report at all
//     rewarded   true: a closed video reports rewarded 1, false: 0
//     duration   0.2: number >= 0, seconds of real time an ad stays open
//
// Examples: {"init": "silent"}; {"ads": {"placements": {"reward_revive": {"outcome": "failed"}}}}.
// A member of the wrong type or range, or an unknown one, is logged (naming the
// file and the member) and keeps its default; a file that cannot be read or is
// not a JSON object is logged and leaves every default.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class NativeAnswer { Succeed, Fail, Silent };
enum class PayAnswer { Succeed, Fail, Cancel, Pending, Silent };
enum class AdOutcome { Closed, Failed, NoClose, Silent };

struct AdScript {
  AdOutcome outcome = AdOutcome::Closed;
  bool rewarded = true;
  double duration = 0.2;  // seconds of real time
};

struct ScriptedNativeMessage {
  std::string object = "sdkBridge";
  std::string method;
  std::string text;
  double at = 0;  // seconds of real time since start-up
};

// One order of the store's history.
struct StoreOrder {
  std::string gameOrderId;
  std::string productId;
  std::string gameExtra;
  std::string statusCode = "0";  // "0": completed
};

struct SimulatedNativeSettings {
  double answerDelay = 0.2;  // seconds of real time
  bool ready = true;
  bool enableLog = true;
  NativeAnswer init = NativeAnswer::Succeed;
  NativeAnswer login = NativeAnswer::Succeed;
  std::string userId = "guest-1001";
  std::string token = "simulated-token";
  PayAnswer pay = PayAnswer::Succeed;
  std::vector<StoreOrder> orders;  // the store's history; a "pending" payment adds to it
  AdScript ads;
  std::map<std::string, AdScript, std::less<>> placements;
  std::map<std::string, std::string, std::less<>> config;
  bool networkConnected = true;
  std::vector<ScriptedNativeMessage> messages;

  // The script of `placement`, else the one of every ad.
  const AdScript& AdFor(std::string_view placement) const;

  // Reads the JSON form over the defaults; `source` names the text in log lines.
  // False when anything was wrong (logged).
  static bool FromJson(std::string_view text, SimulatedNativeSettings& out,
                       std::string_view source = "native settings");
  static bool Load(const std::string& path, SimulatedNativeSettings& out);
};

}  // namespace engine
