/*
 * Maps a share purpose to text; the switch has no default, so an unlisted value such as 7 gives
 * "7".
 */
#include "services/ShareType.h"

std::string ShareTypeName(ShareType type) {
  switch (type) {
    case ShareType::None:
      return "None";
    case ShareType::NewPlaneCombine:
      return "NewPlaneCombine";
    case ShareType::Continue:
      return "Continue";
    case ShareType::Clearing:
      return "Clearing";
  }
  return std::to_string(static_cast<int>(type));
}
