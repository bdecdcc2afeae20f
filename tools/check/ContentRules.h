#pragma once
// Small rules the content check applies in several places: the fixed names
// and numbers the game's readers expect, and the text forms they split.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kChapterCount = 6;       // the map names of the interface texts
inline constexpr int kBossFlyPosition = 3;    // position type of the boss's flight points
inline constexpr int kFallbackEnemyType = 1;  // the rifleman, used when a draw or a sniper is capped
inline constexpr int kTutorialEnemyId = 28;   // every tutorial enemy
inline constexpr std::size_t kLanguageRows = 143;

// "Assets.Project.Materials.Concrete.mat" -> <content>/Assets/Project/Materials/Concrete.mat
std::filesystem::path FileOfAsset(const std::filesystem::path& content, std::string name);

// The templates the enemy manager loads before a battle.
inline constexpr std::array<std::string_view, 8> kEnemyTemplates{"Enemy1", "Enemy2", "Enemy3",  "Enemy5",
                                                                 "Enemy6", "Enemy7", "BossFly", "EnemyGuidance"};
// The shot clips among the sounds the audio loads.
inline constexpr std::array<std::string_view, 18> kShotClips{
    "gun_tommy_ak47",     "gun_tommy_famas",        "gun_tommy_m4a1",    "gun_tommy_scarLight", "gun_tommy_sr25a",
    "gun_tommy_mpx",      "gun_tommy_m4a1Gold",     "gun_tommy_mpxGold", "gun_tommy_ak47Gold",  "gun_sniper_awm",
    "gun_sniper_cheytag", "gun_sniper_fr_f2",       "gun_sniper_m14",    "gun_sniper_m14ebr",   "gun_sniper_m15",
    "gun_sniper_m99",     "gun_sniper_sniperrifle", "gun_sniper_msr"};
// Gun ids that the shop fallback, the trial favourites, the shop gun and the level map name.
inline constexpr std::array<int, 8> kEconomyGunIds{3, 6, 7, 8, 9, 10, 13, 14};
inline constexpr int kShopGunId = 7;  // sold by shop row 6, equipped as the main gun

template <class T, std::size_t N>
bool Contains(const std::array<T, N>& values, const T& value) {
  for (const T& v : values)
    if (v == value) return true;
  return false;
}

// Type t has the rows of its three size classes, 3t - 2 to 3t, each of type t.
bool IsPlannedEnemyType(int type);
// "3t - 2, 3t - 1, 3t" written out.
std::string EnemyIdsOf(int type);
// Empty when the entries are "type|cap" items closed by one final "-1" with no type twice.
std::string EnemyTypeMaxProblem(const std::vector<std::string>& entries);
// Empty when `reward` is "type|n" or "type|min~max" with a type 1 to 3 and min below max.
std::string BoxRewardProblem(std::string_view reward);
