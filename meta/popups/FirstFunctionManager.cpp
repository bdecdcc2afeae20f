/*
 * Fills in one float-item request with the two points, the burst radius and the landing callback,
 * and launches a single FloatGetFirst with it.
 */
#include "meta/popups/FirstFunctionManager.h"

#include "combat_screens/rewards/FloatGetFirst.h"
#include "combat_screens/rewards/FloatItemMgr.h"

void FirstFunctionManager::Show(engine::Vector3 startPos, engine::Vector3 endPos, std::function<void()> action) {
  FloatItemArg arg;
  arg.start = startPos;
  arg.end = endPos;
  arg.circleRadius = kBurstRadius;
  arg.onComplete = std::move(action);
  FloatItemMgr::Instance().FloatRangeAngle<FloatGetFirst>(1, arg, false);
}
