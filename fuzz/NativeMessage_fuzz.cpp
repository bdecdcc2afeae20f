// A message from the native layer, as the Java bridge delivers it: the input
// is the object's name on the first line ("sdkBridge" or "CallbackHandler"),
// the method on the second, then the text. It is posted and delivered on the
// next frame to the game's receivers, whose answers go to delegates that
// read every value they are handed.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/NativeMessages.h"
#include "engine/platform/SimulatedNative.h"
#include "fuzz/FuzzGame.h"
#include "services/AndroidSDKBridge.h"
#include "services/CallbackHandler.h"
#include "services/SDKBridge.h"

namespace {

std::size_t seen = 0;  // what the delegates were handed, so that nothing of it goes unread

void See(const std::string& text) { seen += text.size(); }

void ListenToEverything() {
  using B = AndroidSDKBridge;
  B::initResultDelegate = [](bool ok) { seen += ok; };
  B::logoutResultDelegate = [](bool ok) { seen += ok; };
  B::fbShareResultDelegate = [](bool ok) { seen += ok; };
  B::kkShareResultDelegate = [](bool ok) { seen += ok; };
  B::exitResultDelegate = [](bool ok) { seen += ok; };
  B::payResultDelegate = [](bool ok, const std::string& extra) { See(extra); };
  B::queryResultDelegate = [](bool ok, const std::optional<engine::JsonTree>& orders) {
    if (orders) See(orders->Dump());
  };
  B::loginResultDelegate = [](bool ok, const std::string& user, const std::string& token, const std::string& desc) {
    See(user + token + desc);
  };
  B::rewardeVideoAdCallbackDelegate = [](const std::string& placement, int type, bool rewarded) { See(placement); };
  B::interstitalAdCallbackDelegate = [](const std::string& placement, int type) { See(placement); };
  B::bannerAdCallbackDelegate = [](const std::string& placement, int type) { See(placement); };
  B::offerwallAdCallbackDelegate = [](const std::string& placement, int type, int credits, int total, bool flag) {
    See(placement);
  };
  B::subsOrderUpdatedDelegate = [] { ++seen; };
  B::onCutoutChangeDelegate = [](const std::vector<int>& cutouts) { seen += cutouts.size(); };
  CallbackHandler::CurShareType = ShareType::None;
  CallbackHandler::ShareSucceseEvent[ShareType::None] = [] { ++seen; };
  CallbackHandler::ShareFailEvent[ShareType::None] = [] { ++seen; };
}

// The receivers on their objects, and the native layer the bridge calls back into.
engine::SimulatedNative* SetUp() {
  static engine::SimulatedNative* const native = [] {
    fuzz::FuzzGame& game = fuzz::FuzzGame::Get();
    auto* layer = new engine::SimulatedNative();
    engine::GameObject* bridge = engine::GameObject::Create(SDKBridge::kObjectName);
    engine::Object::DontDestroyOnLoad(bridge);
    bridge->AddComponent<SDKBridge>();
    engine::GameObject* older = engine::GameObject::Create(CallbackHandler::kObjectName);
    engine::Object::DontDestroyOnLoad(older);
    older->AddComponent<CallbackHandler>();
    AndroidSDKBridge::InitBridge([] { ++seen; });
    game.Frame();
    return layer;
  }();
  return native;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SetUp()->runtime().ClearCalls();  // the layer records every call; a run must not grow it
  // A message may replace what the delegates hold (a login answer, an init report): renew them.
  ListenToEverything();
  AndroidSDKBridge::tempInitStatus = AndroidSDKBridge::kInitWaiting;
  std::string_view text = fuzz::Text(data, size);
  const std::string object(fuzz::TakeLine(text));
  const std::string method(fuzz::TakeLine(text));
  engine::NativeMessages::Post(object, method, std::string(text));
  fuzz::FuzzGame::Get().Frame();
  return 0;
}
