/*
 * Checks that a video is loaded, shows it, and passes the outcome first to analytics and then to
 * the caller's callback.
 */
#include "meta/RewardVideo.h"

#include <string>

#include "services/AdManager.h"
#include "services/AnalyzeManager.h"

namespace {
constexpr const char* kVideoUnit = "reward_revive";
}  // namespace

bool IsRewardVideoLoaded(const char* scene) { return MerrowGames::AdManager::Instance().IsLoad(kVideoUnit, scene); }

bool PlayRewardVideo(const char* scene, std::function<void()> onWatched) {
  if (!IsRewardVideoLoaded(scene)) return false;
  MerrowGames::AdManager::Instance().ShowVideo(
      kVideoUnit, scene, [label = std::string(scene), onWatched = std::move(onWatched)](bool watched) {
        // Reported for unwatched videos too; an empty onWatched is simply skipped.
        AnalyzeManager::Instance().ShowVedio(label, watched);
        if (watched && onWatched) onWatched();
      });
  return true;
}
