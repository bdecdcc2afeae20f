#pragma once
// The numeric keys under which the effect spawners are registered.

struct EffectConfig {
  static constexpr unsigned FLYHITEFF = 1;
  static constexpr unsigned FLYDEATHEFF = 2;
  static constexpr unsigned BODYDEATHEFF = 3;
  static constexpr unsigned OBSHITEFF = 4;
  static constexpr unsigned eff_posui_lubian = 5;
  static constexpr unsigned eff_posui_xiangzi = 6;
  static constexpr unsigned eff_posui_zhulan = 7;
};
