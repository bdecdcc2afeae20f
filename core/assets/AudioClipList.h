/*
 * Holds fixed tables of clip names and a helper that turns a name into its bundle address. The two
 * arrays differ in the extension their clips are requested under, so a name belongs in the array
 * that matches its bundle. The names are also the keys by which a loaded clip is looked up later,
 * so spelling and case must match the asset exactly.
 */
#pragma once
// The game's 66 sound clips, in the order they are requested. Each clip is
// its own bundle "Assets.Project.Sound.<name>.<extension>", and the clip asset
// inside carries the list name.

#include <array>
#include <string>
#include <string_view>

struct AudioClipList {
  static constexpr std::string_view kMp3Extension = "mp3";
  static constexpr std::string_view kWavExtension = "wav";

  // The size must equal the number of names: more names do not compile, while fewer leave empty
  // names at the end that would still be requested and counted.
  static constexpr std::array<std::string_view, 52> mp3Names = {
      "bgm_main1",
      "ui_button",
      "ui_payment",
      "ui_gameOver",
      "ui_select",
      "bgm_shop",
      "ui_viewClose",
      "ui_getcoins",
      "ui_getdiamond",
      "ui_notenough",
      "ui_popupView",
      "ui_upgrade",
      "enemy_killcombo5",
      "enemy_killcombo6",
      "enemy_killcombo7",
      "enemy_killcombo8",
      "battle_go",
      "battle_hit",
      "battle_frequentDeath",
      "battle_death",
      "battle_fail",
      "battle_win",
      "battle_run",
      "battle_fire_in_the_hole",
      "ui_resultwin",
      "ui_resultfail",
      "enemy_Shoot",
      "enemy_bullet1",
      "enemy_bullet2",
      "enemy_bullet3",
      "enemy_bullet4",
      "enemy_bullet5",
      "enemy_headshut0",
      "enemy_mineTip",
      "enemy_shootgun",
      "gun_tommy_ak47",
      "gun_tommy_famas",
      "gun_tommy_m4a1",
      "gun_tommy_scarLight",
      "gun_tommy_sr25a",
      "gun_tommy_mpx",
      "gun_tommy_m4a1Gold",
      "gun_tommy_mpxGold",
      "gun_tommy_ak47Gold",
      "enemy_hitMetal1",
      "enemy_hitMetal2",
      "enemy_hitMetal3",
      "battle_boss_warning",
      "bgm_battle_boss",
      "enemy_boss_helicopter_fire_1",
      "enemy_boss_helicopter_fire_2",
      "enemy_boss_helicopter",
  };
  static constexpr std::array<std::string_view, 14> wavNames = {
      "gun_sniper_awm",   "gun_sniper_cheytag", "gun_sniper_fr_f2",       "gun_sniper_m14", "gun_sniper_m14ebr",
      "gun_sniper_m15",   "gun_sniper_m99",     "gun_sniper_sniperrifle", "gun_sniper_msr", "enemy_killcombo2",
      "enemy_killcombo3", "enemy_killcombo4",   "enemy_headshut",         "enemy_explode5",
  };
  // 52 + 14 = 66, the number of answers the load waits for.
  static constexpr int kClipCount = static_cast<int>(mp3Names.size() + wavNames.size());

  // "ui_button" with "mp3" gives "Assets.Project.Sound.ui_button.mp3".
  static std::string BundlePath(std::string_view name, std::string_view extension) {
    return "Assets.Project.Sound." + std::string(name) + "." + std::string(extension);
  }
};
