#pragma once
// The tutorial of the first two levels: its step, persisted, and the answers
// other parts ask of it (finished, first stage finished, free continue used).
// The tutorial counts as finished once the unlocked level passes 2, and its
// first stage once it passes 1, whatever the steps.

#include "combat/battle/Guidance.h"
#include "core/framework/Singleton.h"

class GuidanceManager : public Singleton<GuidanceManager> {
 public:
  static constexpr const char* kGuidanceKey = "Guidance";
  static constexpr const char* kIsFinishGuidanceKey = "IsFinishGuidance";
  static constexpr const char* kFirstContinueKey = "FirstContinue";

  // Reads the step, the finished flag and the free-continue flag; a stored
  // value that is no step or no flag reads as its default, with a warning.
  void Init();
  // A battle left during stage Two restarts at stage One. Nothing before Init has run.
  void Save();

  bool GetIsFinishGuidance() const;
  bool isFinishFirstStage() const;
  Guidance GetCurGuidance() const { return curGuidance; }
  // Finish also marks the tutorial finished.
  void SetGuidance(Guidance state);
  bool GetFirstContinue() const { return isFirstContinue; }
  void SetFirstContinue() { isFirstContinue = true; }

  // The main menu's tutorial spotlight, 0.1 s after each of its initialisations.
  void TriggerGuidanceMainUI();
  // The tutorial enemies of the battle's stage: the first at stage One, the second wave at Two.
  void TriggerGuidanceBattle();
  // Shows the stage hint when its step asks for it.
  void TriggerGuidanceBattleUI();
  void CloseTips();
  // The player's first arrival in cover in this run.
  void PlayerMoveFinish();

  Guidance curGuidance = Guidance::None;
  bool isFinishGuidance = false;
  bool isPlayerMoveFinish = false;
  bool isFirstContinue = false;  // the free continue has been used
  bool isTips = false;           // a stage hint is showing

 private:
  friend class Singleton<GuidanceManager>;
  GuidanceManager() = default;

  bool _loaded = false;
};
