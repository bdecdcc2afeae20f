/*
 * Answers whether a feature is open by comparing the player's current level with a threshold. Most
 * queries go through Reached and stay true from their level on; the rating prompt matches exact
 * levels instead. Nothing is kept between calls, so an answer can change as soon as GetLv() does.
 */
#include "meta/levels/LevelOpenFuncManager.h"

#include "meta/levels/LevelManager.h"
#include "services/RemoteConfigManager.h"

namespace {

constexpr int kCommentRepeats[] = {0, 10, 30};  // the rating prompt's levels after openComment

}  // namespace

bool LevelOpenFuncManager::IsOpenWeaponShop() const { return Reached(openWeaponShop); }
bool LevelOpenFuncManager::IsOpenWeaponUse() const { return Reached(openWeaponUse); }
bool LevelOpenFuncManager::IsOpenMission() const { return Reached(openMission); }
bool LevelOpenFuncManager::IsOpenAirdrop() const { return Reached(openAirdrop); }
bool LevelOpenFuncManager::IsOpenBattleSkill() const { return Reached(openBattleSkill); }
bool LevelOpenFuncManager::IsOpenDiamondStorage() const { return Reached(openDiamondStorage); }
bool LevelOpenFuncManager::IsOpenOnlineBox() const { return Reached(openOnlineBox); }
bool LevelOpenFuncManager::IsOpenDoubleUp() const { return Reached(openDoubleUp); }
bool LevelOpenFuncManager::IsOpenBuyShop() const { return Reached(openBuyShop); }
bool LevelOpenFuncManager::IsOpenNoads() const { return Reached(openNoads); }

bool LevelOpenFuncManager::IsOpenComment() const {
  int lv = LevelManager::Instance().GetLv();
  for (int after : kCommentRepeats) {
    // Equality, not >=: level 7 is already false, while the answer stays true for as long as the
    // player remains on a matching level.
    if (lv == openComment + after) return true;
  }
  return false;
}

// The threshold comes from the remote settings on each call; openAds is not consulted here.
bool LevelOpenFuncManager::IsOpenAds() const { return Reached(RemoteConfigManager::Instance().GetOpenInterstitial()); }

bool LevelOpenFuncManager::IsOpenBanner() const { return Reached(RemoteConfigManager::Instance().GetOpenBanner()); }

bool LevelOpenFuncManager::Reached(int level) { return LevelManager::Instance().GetLv() >= level; }
