/*
 * Fills each format's placeholder with its value as decimal text; an lvId of 12 gives "lvId@12".
 */
#include "services/UmConfig.h"

#include "core/framework/TextFormat.h"

std::vector<std::string> UmConfig::SetCommonParam1(int lvId, int failedTimes, int curGold, int life) {
  return {FillFirst(LV_ID, std::to_string(lvId)), FillFirst(FAILED_TIMES, std::to_string(failedTimes)),
          FillFirst(CUR_GOLD, std::to_string(curGold)), FillFirst(LIFE, std::to_string(life))};
}
