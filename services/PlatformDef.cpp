/*
 * Gives a login platform its short name; a value outside the enumerators, such as 9, passes the
 * switch and becomes "9".
 */
#include "services/PlatformDef.h"

std::string PlatformDefName(PlatformDef platform) {
  switch (platform) {
    case PlatformDef::GP:
      return "GP";
    case PlatformDef::FB:
      return "FB";
    case PlatformDef::GUEST:
      return "GUEST";
    case PlatformDef::PT:
      return "PT";
    case PlatformDef::HMS:
      return "HMS";
  }
  return std::to_string(static_cast<int>(platform));
}
