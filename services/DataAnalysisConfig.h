/*
 * Keeps the labels as compile-time C strings, so no object of the class is needed; reward_ starts
 * those for rewarded videos and interstitial_ those for interstitials.
 */
#pragma once
// Scene labels: the placement name a rewarded video or interstitial is shown
// under, reported as the "path" of its analytics events.

class DataAnalysisConfig {
 public:
  // Changing a string moves later events to another path, while renaming its constant does not.
  // Compare labels by content, since == on two const char* compares addresses.
  static constexpr const char* VEDIO_TYPE_THREE = "reward_goldpool";
  static constexpr const char* VEDIO_TYPE_REVIVE = "reward_revive";  // also the id of the one video unit
  static constexpr const char* VEDIO_TYPE_AIRDROP = "reward_airdrop";
  static constexpr const char* VEDIO_TYPE_ADDDIAMOND = "reward_adddiamond";
  static constexpr const char* VEDIO_TYPE_TRYOUTWEAPON = "reward_tryweapon";
  static constexpr const char* VEDIO_TYPE_MISSION = "reward_mission";
  static constexpr const char* VEDIO_TYPE_RESULT = "reward_resultdiamond";
  static constexpr const char* VEDIO_TYPE_INVINABLESKILL = "reward_invincible";
  static constexpr const char* VEDIO_TYPE_UMLITSKILL = "reward_umlitskill";
  static constexpr const char* VEDIO_TYPE_SIGNIN = "reward_signin";
  static constexpr const char* VEDIO_TYPE_ENERGY = "reward_energy";
  static constexpr const char* VEDIO_TYPE_BUYDIAMOND = "reward_buydiamondonshop";
  static constexpr const char* VEDIO_TYPE_ONLINEBOX = "reward_onlinebox";
  static constexpr const char* VEDIO_TYPE_BUYNOADS = "reward_buynoadsshop";
  static constexpr const char* VEDIO_TYPE_BUYGUN = "reward_buygunshop";
  // The label reward_energy is a prefix of this one, so a prefix test for that scene would match
  // both.
  static constexpr const char* VEDIO_TYPE_ENERGY_CONVERTSTRENGTH = "reward_energy_convert";
  static constexpr const char* VEDIO_TYPE_BUYNEWSHOPDIAMOND = "reward_buydiamondonnewshop";
  // Battle has a label in this group alone; the airdrop, invincible, umlitskill and tryweapon
  // scenes have one in each group, differing only in the prefix.
  static constexpr const char* INIT_TYPE_BATTLE = "interstitial_battle";
  static constexpr const char* INIT_TYPE_AirDrop = "interstitial_airdrop";
  static constexpr const char* INIT_TYPE_INVINABLESKILL = "interstitial_invincible";
  static constexpr const char* INIT_TYPE_UMLITSKILL = "interstitial_umlitskill";
  static constexpr const char* INIT_TYPE_TRYOUTWEAPON = "interstitial_tryweapon";
};
