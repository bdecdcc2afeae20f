#pragma once
// Names of the battle timers. Indexed names append the index in decimal.

#include <string>

struct TimerConfig {
  static inline const std::string Battle_bossWarning_1 = "bossWarning1";         // 0.5 s after the last planned kill
  static inline const std::string Battle_bossWarning_2 = "bossWarning2";         // 3 s, the warning's end
  static inline const std::string Battle_flyBossMissile_1 = "flyBossMissile_1";  // + 0 or 1, index x 0.2 s
  static inline const std::string Battle_flyBossMissile_2 = "flyBossMissile_2";  // + 0 or 1, index x 0.2 s
  static inline const std::string Battle_flyBossShoot_2 = "flyBossShoot_2";      // + 0 to 14, index x 0.11 s
  static inline const std::string Battle_rocketShoot_1 = "rocketShoot_1";        // 0.2 s
};
