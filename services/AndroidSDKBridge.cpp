/*
 * Connects the game with the Android activity in both directions. Calls go out through the
 * activity object that InitBridge fetches, so InitBridge must run before most of them. An
 * operation with a later result first keeps its delegate, then starts the native work; the answer
 * comes back as a text message to one of the callback methods, which checks it and calls the kept
 * delegate. A message that lacks a needed member is logged and dropped without an answer.
 * Initialisation, login and screen cutouts also keep state, so a report that comes before anyone
 * asks is not lost.
 */
#include "services/AndroidSDKBridge.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "engine/core/Debug.h"
#include "engine/io/JsonUtility.h"
#include "engine/platform/Application.h"
#include "engine/render/ScreenCapture.h"

namespace {

using engine::Debug;
using engine::JsonTree;

// Empty text counts as blank, since all_of is true for an empty range. The character is taken as
// unsigned char because isspace is undefined for negative values, which bytes of UTF-8 text can
// be.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// An empty map still gives an object, so the native side receives an object in each case.
JsonTree ToJsonObject(const SDKBridge::TextMap& map) {
  JsonTree object = JsonTree::Object();
  for (const auto& [key, value] : map) object.Set(key, JsonTree(value));
  return object;
}

// The float as C# prints it: its shortest decimal form.
std::string DecimalText(float amount) {
  // Formatting the float itself matters: 0.99f gives "0.99", while widening it to double first
  // could show digits such as 0.9900000095. to_chars ignores the locale, so the decimal mark is a
  // point, and it writes no end mark, so the text is cut at the returned end.
  std::array<char, 32> buffer{};
  auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), amount);
  return error == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

// The object a message carries, or nothing (logged) when the text is not one.
std::optional<JsonTree> MessageObject(const char* message, const std::string& text) {
  std::optional<JsonTree> tree = JsonTree::Parse(text);
  // Valid JSON is not enough: "[]" or "5" parses but has no members to read, so it is turned away
  // as well.
  if (!tree || !tree->IsObject()) {
    Debug::LogWarning(std::string(message) + " dropped: the text is not a JSON object");
    return std::nullopt;
  }
  return tree;
}

// Members a message needs; a missing or unreadable one drops the message (logged).
class MessageReader {
 public:
  // Keeps the tree by reference and the message name by pointer, so both must outlive the reader.
  // The callbacks declare the tree before it and pass a literal name.
  MessageReader(const char* message, const JsonTree& tree) : message_(message), tree_(tree) {}

  std::optional<JsonTree> Member(const char* member) {
    if (!tree_.Contains(member)) return Lacks(member, "is missing");
    return tree_[member];
  }
  std::optional<std::string> Text(const char* member) {
    std::optional<JsonTree> value = Member(member);
    // Only a missing member gives nothing here; a present one of another kind is taken by its text
    // form.
    return value ? std::optional<std::string>(value->Text()) : std::nullopt;
  }
  // A number, a numeric text or a boolean.
  std::optional<int> Int(const char* member) {
    std::optional<JsonTree> value = Member(member);
    if (!value) return std::nullopt;
    std::optional<int> number = value->Int();
    // A missing member was already logged by Member, so this warning is for one that is present
    // but unreadable, and each failure is logged once.
    if (!number) Lacks(member, "is not a whole number");
    return number;
  }
  // Success is the JSON text "0" and nothing else.
  std::optional<bool> Status() {
    std::optional<JsonTree> value = Member("statusCode");
    // Callers must keep the two negative results apart: false is a failure the native layer
    // reported, while nothing means that the message has no status and must be dropped.
    return value ? std::optional<bool>(value->String() == "0") : std::nullopt;
  }

 private:
  // The return type lets each reader write the warning and return its own empty optional in one
  // statement.
  std::nullopt_t Lacks(const char* member, const char* what) {
    Debug::LogWarning(std::string(message_) + " dropped: \"" + member + "\" " + what);
    return std::nullopt;
  }
  const char* message_;
  const JsonTree& tree_;
};

// File names the native layer may ask a screenshot under: one plain name, never a path.
bool IsBareFileName(const std::string& name) {
  // "shot_1.png" passes. "a/b.png" fails because "/" is not in the allowed set, and "a..png" fails
  // because two dots in a row are refused anywhere, although single dots are allowed.
  if (name.empty() || name.find("..") != std::string::npos) return false;
  return std::all_of(name.begin(), name.end(),
                     [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_' || c == '-'; });
}

// An activity method of an operation that first says its name in the native log.
template <class R = void, class... A>
R LoggedCall(const char* operation, const char* method, A&&... args) {
  // The two names are separate because they can differ: IsNetworkContected calls
  // isNetworkConnected. The log line depends on the log switch, the call itself does not. The
  // activity object is not tested here, so InitBridge must have run.
  AndroidSDKBridge::KestleLog(operation);
  return AndroidSDKBridge::jo.Call<R>(method, std::forward<A>(args)...);
}

}  // namespace

// ---- calls

void AndroidSDKBridge::InitBridge(SDKBridge::SDKLifeDelegate ready) {
  // Kept before the native objects are fetched, so that an onSdkReady message arriving from then
  // on finds it.
  onSdkReadyDelegate = std::move(ready);
  jc.emplace(kPlayerClass);
  jo = jc->GetStatic<engine::AndroidJavaObject>("currentActivity");
  // Read once and kept; a later change of the native setting goes unnoticed until InitBridge runs
  // again.
  isEnableLog = jo.Call<bool>("isEnableLog");
}

void AndroidSDKBridge::OnGameReady() { LoggedCall("onGameReady", "onGameReady"); }

void AndroidSDKBridge::KestleLog(const std::string& msg) {
  // Before InitBridge has fetched the activity this does nothing, so logging early is harmless.
  if (isEnableLog && jo) jo.Call("kestleLog", msg);
}

void AndroidSDKBridge::InitSdk(SDKBridge::SDKResultDelegate result) {
  // Replaced before the status is looked at, so when two calls wait for one answer, only the later
  // caller gets it.
  initResultDelegate = std::move(result);
  if (tempInitStatus == kInitWaiting) return;  // the coming answer goes to the delegate just kept
  // A success that came before anyone asked is answered at once, without a native call. An early
  // failure is not passed on: it falls through and starts a new try.
  if (tempInitStatus == kInitSucceeded) {
    AnswerInit();
    return;
  }
  // Set before the native call, so that an answer arriving during the call is already expected and
  // not ignored by SdkInitCallBack.
  tempInitStatus = kInitWaiting;
  jo.Call("init");
}

void AndroidSDKBridge::AnswerInit() {
  // With no delegate the status stays as it is, which is how an early result waits for the next
  // InitSdk.
  if (!initResultDelegate) return;
  const bool succeeded = tempInitStatus == kInitSucceeded;
  // Back to idle before the delegate runs, so that an InitSdk from inside it starts a new try
  // instead of finding the old result. The outcome was read beforehand for that reason.
  tempInitStatus = kInitIdle;
  SDKBridge::SDKResultDelegate answer = initResultDelegate;  // the delegate may ask again while it runs
  answer(succeeded);
}

// Uses a login that was reported while no delegate was set, if there is one, and otherwise asks
// the native layer. The platform is only logged; the native call does not receive it.
void AndroidSDKBridge::Login(SDKBridge::SdkloginResultDelegate result, PlatformDef platform) {
  loginResultDelegate = std::move(result);
  KestleLog("Login platform:" + PlatformDefName(platform));
  if (!IsBlank(loginUserToken)) {
    // A kept token is handed out once. A moved-from string has no certain content, so it is
    // cleared explicitly; the next Login then finds it blank and goes to the native layer.
    std::string token = std::move(loginUserToken);
    loginUserToken.clear();
    AnswerLogin(true, loginUserId, token, "");
    return;
  }
  jo.Call("login");
}

void AndroidSDKBridge::AnswerLogin(bool result, const std::string& userId, const std::string& token,
                                   const std::string& desc) {
  if (!loginResultDelegate) return;
  // Runs a copy, because the delegate may call Login, which replaces the stored one while it is
  // still running. The stored one stays set, so later login messages reach it too.
  SDKBridge::SdkloginResultDelegate answer = loginResultDelegate;
  answer(result, userId, token, desc);
}

void AndroidSDKBridge::OnCreateRoleSuc(const GameRoleInfo& role) {
  LoggedCall("OnCreateRoleSuc", "onCreateRoleSuc", engine::JsonUtility::ToJson(role));
}

void AndroidSDKBridge::OnLoginServerSuc(const GameRoleInfo& role) {
  LoggedCall("OnLoginServerSuc", "onLoginServerSuc", engine::JsonUtility::ToJson(role));
}

// There is one delegate for each kind of ad, not for each placement. A new call replaces the last
// one, which then gets no further reports; the placement name in the report tells the delegate
// which ad it is about.
void AndroidSDKBridge::ShowRewardedVideo(const std::string& placementName,
                                         SDKBridge::SDKRewardedVideoAdCallbackDelegate progress) {
  rewardeVideoAdCallbackDelegate = std::move(progress);
  LoggedCall("ShowRewardedVideo", "showRewardedVideo", placementName);
}

void AndroidSDKBridge::ShowInterstital(const std::string& placementName,
                                       SDKBridge::SDKInterstitalAdCallbackDelegate progress) {
  interstitalAdCallbackDelegate = std::move(progress);
  LoggedCall("ShowInterstital", "showInterstitial", placementName);
}

void AndroidSDKBridge::CreateBanner(const std::string& placementName, int position,
                                    SDKBridge::SDKBannerAdCallbackDelegate progress) {
  // These are the values of Android's Gravity.TOP and Gravity.BOTTOM. Position 0 gives 48, and any
  // other position, such as 1, gives 80.
  constexpr int kGravityTop = 48, kGravityBottom = 80;
  bannerAdCallbackDelegate = std::move(progress);
  LoggedCall("CreateBanner", "createBanner", placementName, position == 0 ? kGravityTop : kGravityBottom);
}

void AndroidSDKBridge::DestroyBanner() { LoggedCall("DestroyBanner", "destroyBanner"); }

std::string AndroidSDKBridge::GetConfig(const std::string& key, const std::string& defaultVal) {
  // Unlike the other calls with a result, this one may come before InitBridge; the caller then
  // gets its own default and a warning.
  if (!jo) {
    Debug::LogWarning("GetConfig(" + key + ") before the native bridge started: the default is used");
    return defaultVal;
  }
  return LoggedCall<std::string>("GetConfig", "getConfig", key, defaultVal);
}

void AndroidSDKBridge::Pay(const std::string& productCode, float amount, const std::string& currency,
                           const std::string& gameOrderId, const std::string& gameExt,
                           SDKBridge::SDKPayResultDelegate result) {
  // The outcome comes later through PayCallBack. The price travels as text, so 4.99 arrives as
  // "4.99" with no float rounding on the way.
  payResultDelegate = std::move(result);
  LoggedCall("StartPay", "startPay", productCode, DecimalText(amount), currency, gameOrderId, gameExt);
}

void AndroidSDKBridge::TrackEvent(const std::string& eventName, const std::string& eventToken,
                                  const SDKBridge::TextMap& data) {
  LoggedCall("TrackEvent", "trackEvent", eventName, eventToken, ToJsonObject(data).Dump());
}

void AndroidSDKBridge::Logout() { KestleLog("Logout"); }

void AndroidSDKBridge::ShareWithFb(const std::string& shareUrl, const std::string& imgPath,
                                   SDKBridge::SDKResultDelegate result) {
  fbShareResultDelegate = std::move(result);
  KestleLog("ShareWithFb");
  JsonTree share = JsonTree::Object();
  // ShareCallBack looks for this same "FB" in the answer to pick the delegate kept above.
  share.Set("sharePlatform", "FB");
  share.Set("shareUrl", JsonTree(shareUrl));
  share.Set("imgPath", JsonTree(imgPath));
  jo.Call("share", share.Dump());
}

void AndroidSDKBridge::RateUs() { LoggedCall("RateUs", "rateUs"); }

void AndroidSDKBridge::OpenMarketDetailPage() { LoggedCall("OpenMarketDetailPage", "openMarketDetailPage"); }

int AndroidSDKBridge::GetFlavors() { return LoggedCall<int>("GetFlavors", "getFlavors"); }

std::int64_t AndroidSDKBridge::GetLastInitTime() {
  return LoggedCall<std::int64_t>("GetLastInitTime", "getLastInitTime");
}

std::string AndroidSDKBridge::GetSdkEnvironment() {
  return LoggedCall<std::string>("GetSdkEnvironment", "getSdkEnvironment");
}

void AndroidSDKBridge::QueryHistoryOrders(SDKBridge::SDKQueryResultDelegate result) {
  queryResultDelegate = std::move(result);
  LoggedCall("QueryHistoryOrders", "queryHistoryOrders");
}

void AndroidSDKBridge::OnCreateRoleFail(int eCode, const std::string& msg) {
  LoggedCall("OnCreateRoleFail", "onCreateRoleFail", eCode, msg);
}

void AndroidSDKBridge::OnLoginServerFail(int eCode, const std::string& msg) {
  LoggedCall("OnLoginServerFail", "onLoginServerFail", eCode, msg);
}

void AndroidSDKBridge::UpdateRoleInfo(const GameRoleInfo& role) {
  LoggedCall("UpdateRoleInfo", "updateRoleInfo", engine::JsonUtility::ToJson(role));
}

void AndroidSDKBridge::SetUserProperty(const SDKBridge::TextMap& properties) {
  LoggedCall("SetUserProperty", "setUserProperty", ToJsonObject(properties).Dump());
}

void AndroidSDKBridge::SensorsTrack(const std::string& eventId, const SDKBridge::TextMap& properties) {
  KestleLog("SensorsTrack");
  JsonTree track = JsonTree::Object();
  track.Set("eventId", JsonTree(eventId));
  // The properties stay a nested object inside one argument, as in
  // {"eventId":"x","properties":{"k":"v"}}, instead of being passed as a text of their own.
  track.Set("properties", ToJsonObject(properties));
  jo.Call("sensorsTrack", track.Dump());
}

void AndroidSDKBridge::ShowExitDialog(SDKBridge::SDKResultDelegate result) {
  exitResultDelegate = std::move(result);
  LoggedCall("ShowExitDialog", "showExitDialog");
}

void AndroidSDKBridge::CloseGame() { LoggedCall("CloseGame", "closeGame"); }

bool AndroidSDKBridge::IsMobileContected() { return LoggedCall<bool>("IsMobileContected", "isMobileContected"); }

bool AndroidSDKBridge::IsNetworkContected() { return LoggedCall<bool>("IsNetworkContected", "isNetworkConnected"); }

bool AndroidSDKBridge::IsAppInstalled(const std::string& packageName) {
  return LoggedCall<bool>("IsAppInstalled", "isAppInstalled", packageName);
}

std::string AndroidSDKBridge::GetBasicInfoJson() { return LoggedCall<std::string>("GetBasicInfoJson", "getBasicInfo"); }

void AndroidSDKBridge::ShowOfferwall(const std::string& placementName,
                                     SDKBridge::SDKOfferwallAdCallbackDelegate progress) {
  offerwallAdCallbackDelegate = std::move(progress);
  LoggedCall("ShowOfferwall", "showOfferwall", placementName);
}

// "[320,50]" gives {320, 50}. Text that does not parse, a list of another length or an item that
// is not a whole number gives an empty vector, so check for that before reading two items.
std::vector<int> AndroidSDKBridge::GetMrecSize() {
  KestleLog("GetMrecSize");
  const std::string text = jo.Call<std::string>("getMrecSize");
  std::optional<JsonTree> size = JsonTree::Parse(text);
  std::optional<int> width, height;
  if (size && size->IsArray() && size->size() == 2) {
    width = size->At(0).Int();
    height = size->At(1).Int();
  }
  if (!width || !height) {
    Debug::LogWarning("GetMrecSize: the native answer is not two whole numbers");
    return {};
  }
  return {*width, *height};
}

void AndroidSDKBridge::ShowMrec(const std::string& placementName, int centerX, int centerY) {
  LoggedCall("ShowMrec", "showMrec", placementName, centerX, centerY);
}

void AndroidSDKBridge::HideMrec() { LoggedCall("HideMrec", "hideMrec"); }

void AndroidSDKBridge::Mailto() { KestleLog("Mailto"); }

void AndroidSDKBridge::ShowWebDialog(const std::string& url, const std::string& errorPage) {
  LoggedCall("ShowWebDialog", "showWebDialog", url, errorPage);
}

void AndroidSDKBridge::ShowTermsOfService() { LoggedCall("ShowTermsOfService", "showTermsOfService"); }

void AndroidSDKBridge::ShowPrivacyPolicy() { LoggedCall("ShowPrivacyPolicy", "showPrivacyPolicy"); }

void AndroidSDKBridge::ShowToast(const std::string& msg) { LoggedCall("ShowToast", "showToast", msg); }

bool AndroidSDKBridge::IsSubscribed() { return false; }

void AndroidSDKBridge::Vibrate(const std::vector<std::int64_t>& timings, const std::vector<int>& amplitudes,
                               int repeat) {
  // The amplitudes are copied into items of a fixed 32 bits, the width of a Java int, as the
  // timings have the 64 bits of a Java long.
  LoggedCall("Vibrate", "vibrate", timings, std::vector<std::int32_t>(amplitudes.begin(), amplitudes.end()), repeat);
}

void AndroidSDKBridge::CancelVibrate() { LoggedCall("CancelVibrate", "cancelVibrate"); }

int AndroidSDKBridge::GetNotchHeight() { return LoggedCall<int>("GetNotchHeight", "getNotchHeight"); }

void AndroidSDKBridge::SetOnCutoutChangeDelegate(SDKBridge::OnCutoutChangeDelegate listener) {
  onCutoutChangeDelegate = std::move(listener);
  // The last known cutouts are passed on during this call, so a listener set after the native
  // report does not miss it. The listener must therefore be ready to run before this returns. An
  // empty listener just detaches.
  if (onCutoutChangeDelegate && lastCutouts) onCutoutChangeDelegate(*lastCutouts);
}

void AndroidSDKBridge::SetOnSubsOrderUpdatedDelegate(SDKBridge::OnSubsOrderUpdatedDelegate listener) {
  // Nothing is replayed here: an update that came earlier is not kept for a new listener.
  subsOrderUpdatedDelegate = std::move(listener);
}

void AndroidSDKBridge::TrackEvent(const std::string& eventName, const std::string& eventToken) {
  KestleLog("TrackEvent " + eventName);
}

// ---- messages

void AndroidSDKBridge::SdkLife(const std::string& text) {
  if (text == "onSdkReady" && onSdkReadyDelegate) onSdkReadyDelegate();
}

void AndroidSDKBridge::SdkInitCallBack(const std::string& text) {
  Debug::Log("SdkInitCallBack:" + text);
  // Three cases meet here. A report that is awaited goes on. One that comes before any InitSdk,
  // with no delegate yet, also goes on and is stored. One that repeats an answer finds the status
  // idle and a delegate still set, and stops.
  if (tempInitStatus != kInitWaiting && initResultDelegate) {
    // A repeated or unasked report must not run the start-up chain a second time.
    Debug::LogWarning("SdkInitCallBack with no initialisation under way: ignored");
    return;
  }
  tempInitStatus = text == "0" ? kInitSucceeded : kInitFailed;
  AnswerInit();
}

void AndroidSDKBridge::LoginCallBack(const std::string& text) {
  std::optional<JsonTree> tree = JsonTree::Parse(text);
  if (tree && tree->IsObject()) {
    // The token is taken out of a copy for the log, and the full tree is still needed below. Text
    // that is not an object is logged by its size alone, since it could contain a token too.
    JsonTree shown = *tree;
    shown.Erase("token");
    Debug::Log("LoginCallBack：" + shown.Dump());
  } else {
    Debug::Log("LoginCallBack：(" + std::to_string(text.size()) + " bytes, not a JSON object)");
  }
  // Blank text is answered as a failed login, whereas broken text is dropped and leaves the
  // delegate without an answer.
  if (IsBlank(text)) {
    AnswerLogin(false, "", "", "");
    return;
  }
  if (!tree || !tree->IsObject()) {
    Debug::LogWarning("LoginCallBack dropped: the text is not a JSON object");
    return;
  }
  MessageReader read("LoginCallBack", *tree);
  std::optional<bool> ok = read.Status();
  if (!ok) return;
  if (!*ok) {
    AnswerLogin(false, "", "", (*tree)["desc"].Text());
    return;
  }
  std::optional<std::string> userId = read.Text("userId");
  std::optional<std::string> token = read.Text("token");
  // Both members are read before this test, so a message lacking both is logged for each.
  if (!userId || !token) return;
  // Stored first, so that with no delegate set the login waits here for the next call of Login.
  loginUserId = *userId;
  loginUserToken = *token;
  if (loginResultDelegate) {
    // The token leaves the store before the delegate runs. A Login made from inside it then starts
    // a new native login instead of receiving the same token again.
    std::string handedOut = std::move(loginUserToken);
    loginUserToken.clear();
    AnswerLogin(true, loginUserId, handedOut, "");
  }
}

// Reads the three members shared by all kinds of ad, then lets adType choose the delegate and any
// further members. The delegates stay set, so one ad can report several stages, each with its
// callbackType.
void AndroidSDKBridge::AdCallBack(const std::string& text) {
  Debug::Log("AdCallBack:" + text);
  std::optional<JsonTree> tree = MessageObject("AdCallBack", text);
  if (!tree) return;
  MessageReader read("AdCallBack", *tree);
  std::optional<int> adType = read.Int("adType");
  std::optional<std::string> placementName = read.Text("placementName");
  std::optional<int> callbackType = read.Int("callbackType");
  if (!adType || !placementName || !callbackType) return;
  switch (*adType) {
    case 1: {
      // Required for this kind only. With "rewarded":1 the delegate gets true; with 0 it is still
      // called, with false, so a call alone does not mean a reward.
      std::optional<int> rewarded = read.Int("rewarded");
      if (rewarded && rewardeVideoAdCallbackDelegate) {
        rewardeVideoAdCallbackDelegate(*placementName, *callbackType, *rewarded == 1);
      }
      break;
    }
    case 2:
      if (interstitalAdCallbackDelegate) interstitalAdCallbackDelegate(*placementName, *callbackType);
      break;
    case 3:
      if (bannerAdCallbackDelegate) bannerAdCallbackDelegate(*placementName, *callbackType);
      break;
    case 4: {
      std::optional<int> credits = read.Int("credits");
      std::optional<int> totalCredits = read.Int("totalCredits");
      std::optional<int> flag = read.Int("totalCreditsFlag");
      // All three credit members must be readable, or the delegate is not called. A flag of 1
      // becomes true, any other number false.
      if (credits && totalCredits && flag && offerwallAdCallbackDelegate) {
        offerwallAdCallbackDelegate(*placementName, *callbackType, *credits, *totalCredits, *flag == 1);
      }
      break;
    }
    // An unknown kind of ad is ignored without a warning.
    default:
      break;
  }
}

void AndroidSDKBridge::PayCallBack(const std::string& text) {
  Debug::Log("PayCallBack:" + text);
  std::optional<JsonTree> tree = MessageObject("PayCallBack", text);
  if (!tree) return;
  MessageReader read("PayCallBack", *tree);
  std::optional<bool> ok = read.Status();
  std::optional<std::string> gameExtra = read.Text("gameExtra");
  // gameExtra is needed for failures as well: a report without it is dropped, whatever its status.
  if (ok && gameExtra && payResultDelegate) payResultDelegate(*ok, *gameExtra);
}

void AndroidSDKBridge::LogoutCallBack(const std::string& text) {
  Debug::Log("LogoutCallBack：" + text);
  // The whole text is the status here, not JSON; OnExitCallBack reads its text the same way.
  if (logoutResultDelegate) logoutResultDelegate(text == "0");
}

void AndroidSDKBridge::ShareCallBack(const std::string& text) {
  Debug::Log("ShareCallBack:" + text);
  std::optional<JsonTree> tree = MessageObject("ShareCallBack", text);
  if (!tree) return;
  MessageReader read("ShareCallBack", *tree);
  std::optional<bool> ok = read.Status();
  std::optional<std::string> platform = read.Text("platform");
  if (!ok || !platform) return;
  // Any platform other than "FB" goes to the second delegate, so a new platform needs its own
  // branch here.
  const SDKBridge::SDKResultDelegate& answer = *platform == "FB" ? fbShareResultDelegate : kkShareResultDelegate;
  if (answer) answer(*ok);
}

void AndroidSDKBridge::QueryOrderCallBack(const std::string& text) {
  Debug::Log("QueryOrderCallBack:" + text);
  if (!queryResultDelegate) return;
  if (IsBlank(text)) {
    // The delegate can get three results: blank text gives false and no list, a JSON array gives
    // true with the list, and anything else gives true without one. Receivers must test the list
    // even on success.
    queryResultDelegate(false, std::nullopt);
    return;
  }
  std::optional<JsonTree> orders = JsonTree::Parse(text);
  if (orders && !orders->IsArray()) orders.reset();
  queryResultDelegate(true, orders);
}

void AndroidSDKBridge::OnExitCallBack(const std::string& text) {
  Debug::Log("OnExitCallBack：" + text);
  if (exitResultDelegate) exitResultDelegate(text == "0");
}

void AndroidSDKBridge::OnCutoutChange(const std::string& text) {
  Debug::Log("OnCutoutChange:" + text);
  std::optional<JsonTree> list = JsonTree::Parse(text);
  if (!list || !list->IsArray()) {
    Debug::LogWarning("OnCutoutChange dropped: the text is not a JSON array");
    return;
  }
  std::vector<int> cutouts;
  for (std::size_t i = 0; i < list->size(); ++i) {
    std::optional<int> cutout = list->At(i).Int();
    // One bad item drops the whole list, and the cutouts kept from before stay in force; a partial
    // list is never stored or passed on. An empty array is valid and replaces the old list with
    // none.
    if (!cutout) {
      Debug::LogWarning("OnCutoutChange dropped: item " + std::to_string(i) + " is not a whole number");
      return;
    }
    cutouts.push_back(*cutout);
  }
  Debug::Log("cutouts.Count:" + std::to_string(cutouts.size()));
  // Stored whether or not a listener is set, for SetOnCutoutChangeDelegate to pass on later.
  lastCutouts = cutouts;
  if (onCutoutChangeDelegate) onCutoutChangeDelegate(cutouts);
}

void AndroidSDKBridge::OnSubsOrderUpdated(const std::string& text) {
  if (subsOrderUpdatedDelegate) subsOrderUpdatedDelegate();
}

void AndroidSDKBridge::CaptureScreenShots(const std::string& text) {
  // The name comes in as message text and is joined to the data folder below, so a name that could
  // lead out of that folder must stop here.
  if (!IsBareFileName(text)) {
    Debug::LogWarning("CaptureScreenShots dropped: \"" + text + "\" is not a plain file name");
    return;
  }
  const std::string path = engine::Application::persistentDataPath() + "/" + text;
  // finishCapture is sent only after a true result; otherwise the native side hears nothing. It
  // gets the full path, not the name it sent.
  if (!engine::ScreenCapture::CaptureScreenshot(path)) return;
  jo.Call("finishCapture", path);
}
