#pragma once
// The two start skills offered at the first cover of a battle: unlimited
// ammunition for the rest of the battle and invincibility for 15 s of game
// time (an ordinary timer: it runs on while the pause screen is open). Also
// the one free use the skill screen grants, persisted under "SkillIsFree".

#include <memory>

#include "core/framework/Singleton.h"
#include "core/framework/Timer.h"

class SkillManager : public Singleton<SkillManager> {
 public:
  static constexpr const char* kIsFreeKey = "SkillIsFree";
  static constexpr int kStreakForDraw = 3;  // win streak from which some battles get no offer
  static constexpr int kNoOfferPercent = 30;

  // Reads "SkillIsFree" (default 1); both skills off.
  void Init();
  // Writes "SkillIsFree"; nothing before Init has run.
  void SaveDB();
  // Decided afresh at every call.
  bool IsBattleStartSkillSelect();
  void DoUnlimtBullet();
  void DoInviable();
  void CancelUnlimtBullet();
  void CancelInviable();
  // Both skills off, each with its notification; no later timer callback fires.
  void ResetSkillState();

  int IsFree = 1;  // 1 while the free use is left
  bool IsUnlimtBullet = false;
  bool IsInviable = false;
  float InviableTime = 15;
  std::shared_ptr<Timer> InviableTimer;

 private:
  friend class Singleton<SkillManager>;
  SkillManager() = default;

  void SpendFreeUse();

  bool _loaded = false;
};
