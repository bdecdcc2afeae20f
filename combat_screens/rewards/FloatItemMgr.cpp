/*
 * Sets up one pool per reward kind, each with its own resource path. The header's spawn and
 * recycle templates find a pool by item type, so Init has to run before the first flight.
 */
#include "combat_screens/rewards/FloatItemMgr.h"

#include <memory>
#include <string>

#include "combat_screens/rewards/FloatBattleGold.h"
#include "combat_screens/rewards/FloatDiamond.h"
#include "combat_screens/rewards/FloatGetFirst.h"
#include "combat_screens/rewards/FloatGold.h"
#include "combat_screens/rewards/FloatStrength.h"
#include "core/app/GameGlobalData.h"
#include "core/framework/BehviourObjectPool.h"
#include "core/ui/UIViewManager.h"

namespace {
template <class T>
void RegisterPool(const std::string& resPath, engine::Transform* parent) {
  BehviourObjectPoolMgr::Instance().RegisterPool<T>(std::make_shared<BehviourObjectPool<T>>(resPath, parent));
}
}  // namespace

void FloatItemMgr::Init() {
  // Looked up once and shared by all the pools, so the UI layer must exist before this call.
  engine::Transform* parent = UIViewManager::Instance().GetLayerTran(GameGlobalData::LAYER_120);
  RegisterPool<FloatGold>("GameItem.float_coin", parent);
  RegisterPool<FloatDiamond>("GameItem.float_diamond", parent);
  RegisterPool<FloatStrength>("GameItem.float_strength", parent);
  RegisterPool<FloatGetFirst>("GameItem.float_GetFirstEff", parent);
  RegisterPool<FloatBattleGold>("GameItem.BattleGold", parent);
}
