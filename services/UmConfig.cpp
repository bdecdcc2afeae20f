#include "services/UmConfig.h"

#include <string_view>

namespace {

std::string Fill(std::string_view format, int value) {
  std::string text(format);
  return text.replace(text.find("{0}"), 3, std::to_string(value));
}

}  // namespace

std::vector<std::string> UmConfig::SetCommonParam1(int lvId, int failedTimes, int curGold, int life) {
  return {Fill(LV_ID, lvId), Fill(FAILED_TIMES, failedTimes), Fill(CUR_GOLD, curGold), Fill(LIFE, life)};
}
