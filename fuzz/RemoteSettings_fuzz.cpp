// The remote settings: the per-version file and the native layer's keys. The
// input's first line is the file's text (it takes the place of what the
// download brings: JSON replaces the settings, anything else is ignored); each
// further line is "key=value", a native key's text. Every setting is then read
// through its getter, and each reader that parses one runs on what it answers.
#include <string>

#include "core/app/GameGlobalData.h"
#include "engine/io/JsonTree.h"
#include "engine/platform/SimulatedNative.h"
#include "fuzz/FuzzGame.h"
#include "meta/levels/LevelOpenFuncManager.h"
#include "meta/weaponshop/WeaponUseManager.h"
#include "services/AdsManager.h"
#include "services/AndroidSDKBridge.h"
#include "services/InterstitialAdSManager.h"
#include "services/RemoteConfigManager.h"

namespace {

engine::SimulatedNative& Native() {
  static engine::SimulatedNative* const native = [] {
    fuzz::FuzzGame::Get();
    auto* layer = new engine::SimulatedNative();
    AndroidSDKBridge::InitBridge(nullptr);
    return layer;
  }();
  return *native;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::SimulatedNative& native = Native();
  native.runtime().ClearCalls();  // the layer records every call; a run must not grow it
  std::string_view text = fuzz::Text(data, size);
  GameGlobalData::RemoteConfig = engine::JsonTree();
  if (std::optional<engine::JsonTree> file = engine::JsonTree::Parse(fuzz::TakeLine(text)); file && !file->IsNull()) {
    GameGlobalData::RemoteConfig = *file;
  }
  auto& config = native.settings().config;
  config.clear();
  while (!text.empty()) {
    const std::string_view line = fuzz::TakeLine(text);
    const std::size_t equals = line.find('=');
    if (equals != std::string_view::npos) config[std::string(line.substr(0, equals))] = line.substr(equals + 1);
  }

  const RemoteConfigManager& remote = RemoteConfigManager::Instance();
  volatile std::size_t read = 0;
  read = read + remote.GetAdsIntCount() + remote.GetAdsVideoCount() + remote.GetUseWeaponInterval() +
         remote.GetOpenInterstitial() + remote.GetOpenBanner() + remote.GetInterstitialDefaultTime() +
         remote.GetAdsIntShowPath() + remote.GetShopSetting() + remote.GetSoundAndBlood() + remote.GetMercOpen();
  read = read + remote.GetUseWeaponIntervalNew().size() + remote.GetInterstitialTime().size() +
         remote.GetBattleStartSkillTimes().size() + remote.GetWeaponUseTimes().size() +
         remote.GetInterstitialInterval().size();
  InterstitialAdSManager& interstitials = InterstitialAdSManager::Instance();
  interstitials.InitConfig();
  read = read + interstitials.GetIntervalTime() + interstitials.CheckAndShowBattleInt() + interstitials.IsIntMax();
  const AdsManager& ads = AdsManager::Instance();
  read = read + static_cast<int>(ads.CheckAdsTypeBattleStartSkill()) + static_cast<int>(ads.CheckAdsTypeUseWeapon()) +
         ads.CanShowVideoAds();
  read = read + WeaponUseManager::Instance().CheckAndShowUseWeaponUI();
  const LevelOpenFuncManager& levels = LevelOpenFuncManager::Instance();
  read = read + levels.IsOpenAds() + levels.IsOpenBanner();
  return 0;
}
