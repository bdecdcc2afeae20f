#pragma once
// The player's role as the native SDK records it, sent as a JSON object whose
// members are these fields, by name and in this order.

#include <cstdint>
#include <string>

#include "engine/core/Fields.h"

struct GameRoleInfo {
  std::string serverId;
  std::string serverName;
  std::string platformUId;
  std::string roleId;
  std::string roleName;
  int roleLevel = 0;
  int vipLevel = 0;
  std::int64_t roleExp = 0;
  std::int64_t roleCTime = 0;  // creation time, ticks
  std::int64_t loginTime = 0;  // local date and time of the login, ticks
  std::int64_t logoutTime = 0;
  std::int64_t onlineTime = 0;
  std::string guildId;
  std::string guildName;
  int guildLevel = 0;
  std::string guildLeaderUserId;
  std::string guildLeaderRoleId;
  std::string guildLeaderName;
  std::int64_t battleStrength = 0;
  std::int64_t roleBalance = 0;

  void Reflect(engine::Fields& f) {
    f("serverId", serverId);
    f("serverName", serverName);
    f("platformUId", platformUId);
    f("roleId", roleId);
    f("roleName", roleName);
    f("roleLevel", roleLevel);
    f("vipLevel", vipLevel);
    f("roleExp", roleExp);
    f("roleCTime", roleCTime);
    f("loginTime", loginTime);
    f("logoutTime", logoutTime);
    f("onlineTime", onlineTime);
    f("guildId", guildId);
    f("guildName", guildName);
    f("guildLevel", guildLevel);
    f("guildLeaderUserId", guildLeaderUserId);
    f("guildLeaderRoleId", guildLeaderRoleId);
    f("guildLeaderName", guildLeaderName);
    f("battleStrength", battleStrength);
    f("roleBalance", roleBalance);
  }
};
