/*
 * Supplies fallback bodies for the backend operations, so a derived backend overrides just what it
 * supports. The fallbacks raise no listener event, and their texts are built before DebugLog tests
 * _isDebug, so a silent call still pays for the string.
 */
#include "services/AdBase.h"

#include "engine/core/Debug.h"

namespace MerrowGames {

std::string AdBase::ShowInterstitialLine(const std::string& id, const std::string& scene) {
  return "ShowInterstitial---------------------------:" + id + " scene:" + scene;
}

void AdBase::DebugLog(const std::string& line) const {
  if (_isDebug) engine::Debug::Log(line);
}

// Neither keeps args nor runs callback; a backend that has to report its start result needs its
// own Init.
void AdBase::Init(std::shared_ptr<AdArgs> args, InitCallback callback) { DebugLog("Sdk 初始化"); }
void AdBase::LoadBanner(const std::string& id) { DebugLog("LoadBanner-----------------------:" + id); }
void AdBase::LoadInterstitial(const std::string& id) { DebugLog("LoadInterstitial-----------------------:" + id); }
void AdBase::LoadVideo(const std::string& id) { DebugLog("LoadVideo-----------------------:" + id); }
void AdBase::ShowBanner(const std::string& id, const std::string& scene) {
  DebugLog("ShowBanner-----------------------:" + id + " scene:" + scene);
}
void AdBase::RemoveBanner() { DebugLog("RemoveBanner-----------------------"); }
void AdBase::ShowInterstitial(const std::string& id, const std::string& scene) {
  DebugLog(ShowInterstitialLine(id, scene));
}
void AdBase::ShowVideo(const std::string& id, const std::string& scene) {
  DebugLog("ShowVideo-----------------------:" + id + " scene:" + scene);
}
void AdBase::ShowNative(const std::string& id, const std::string& scene) {
  DebugLog("ShowNative-----------------------:" + id + " scene:" + scene);
}
void AdBase::RemoveNative() { DebugLog("RemoveNative-----------------------"); }
// With this answer AdManager::IsLoad is false for a registered unit too, unless test mode is on.
bool AdBase::IsLoad(const std::string& id) {
  DebugLog("IsLoad-----------------------:" + id);
  return false;
}

}  // namespace MerrowGames
