/*
 * Builds one bonus's stored text; InitDB relies on its field order.
 */
#include "meta/diamondshop/ShopGoldRewardInfo.h"

std::string ShopGoldRewardInfo::GetInfo() const {
  return std::to_string(rewardId) + ":" + std::to_string(gold) + ":" + std::to_string(status);
}
