/*
 * Keeps the tutorial's step and flags between runs and starts whatever the current step calls for
 * in the menu or the battle. Init must load the state before Save may write it. The Trigger
 * methods do nothing once the tutorial counts as finished; before that they pick tutorial enemies,
 * a GuidanceView or a stage notification from curGuidance. isPlayerMoveFinish and isTips control
 * when a stage hint may appear.
 */
#include "combat/battle/GuidanceManager.h"

#include "combat/enemies/EnemyManager.h"
#include "combat_screens/guidance/GuidanceView.h"
#include "core/data/GamePrefsHelper.h"
#include "core/data/StoredInt.h"
#include "core/data/StoredState.h"
#include "core/mvc/ApplicationFacade.h"
#include "core/ui/UIViewManager.h"
#include "meta/levels/LevelManager.h"

namespace {

// The steps have a gap: 5 to 8 are rejected though they lie between Four and Finish. A new step
// must be added here, or its stored value is refused on load.
bool IsStep(int value) {
  switch (static_cast<Guidance>(value)) {
    case Guidance::None:
    case Guidance::One:
    case Guidance::Two:
    case Guidance::Three:
    case Guidance::Four:
    case Guidance::Finish:
      return true;
  }
  return false;
}

}  // namespace

void GuidanceManager::Init() {
  curGuidance = static_cast<Guidance>(StoredInt::Read(kGuidanceKey, static_cast<int>(Guidance::None), IsStep));
  isFinishGuidance = StoredInt::ReadFlag(kIsFinishGuidanceKey, false);
  isFirstContinue = StoredInt::ReadFlag(kFirstContinueKey, false);
  // Set last, once all three values are read; Save checks it.
  _loaded = true;
}

void GuidanceManager::Save() {
  // Without this check, a save before Init would write the defaults over the player's stored
  // progress.
  if (!StoredState::CanSave(_loaded, "GuidanceManager")) return;
  // Only the stored step goes back: the app may just be pausing in the middle of stage Two.
  Guidance stored = curGuidance == Guidance::Two ? Guidance::One : curGuidance;
  GamePrefsHelper& prefs = GamePrefsHelper::Instance();
  prefs.SetGuidance(static_cast<int>(stored));
  prefs.SetIsFinishGuidance(isFinishGuidance);
  prefs.SetFirstContinue(isFirstContinue);
}

bool GuidanceManager::GetIsFinishGuidance() const { return isFinishGuidance || LevelManager::Instance().GetLv() > 2; }

bool GuidanceManager::isFinishFirstStage() const {
  // Relies on the numeric order of Guidance: Four and Finish pass, Three doesn't.
  return curGuidance > Guidance::Three || LevelManager::Instance().GetLv() > 1;
}

void GuidanceManager::SetGuidance(Guidance state) {
  curGuidance = state;
  // The flag is only ever raised here; setting an earlier step later doesn't clear it.
  if (state == Guidance::Finish) isFinishGuidance = true;
}

void GuidanceManager::TriggerGuidanceMainUI() {
  if (GetIsFinishGuidance() || curGuidance > Guidance::Three) return;
  // Steps None, One and Two all open the view with None; only Three has a spotlight of its own.
  Guidance spotlight = curGuidance == Guidance::Three ? Guidance::Three : Guidance::None;
  UIViewManager::Instance().ShowView<GuidanceView>("GUIDANCE_VIEW_INIT", engine::Value(spotlight));
}

void GuidanceManager::TriggerGuidanceBattle() {
  if (GetIsFinishGuidance()) return;
  if (curGuidance == Guidance::One) {
    EnemyManager::Instance().GuidanceCreateBuiltInEnemy();
  } else if (curGuidance == Guidance::Two) {
    EnemyManager::Instance().GuidanceTwoCreate();
  }
}

void GuidanceManager::TriggerGuidanceBattleUI() {
  if (GetIsFinishGuidance()) return;
  // Step Four opens its own view and leaves isTips alone, so it isn't held back by a hint already
  // showing.
  if (curGuidance == Guidance::Four) {
    UIViewManager::Instance().ShowView<GuidanceView>("GUIDANCE_VIEW_INIT", engine::Value(Guidance::Four));
    return;
  }
  // Stage One waits until the player has reached cover; stage Two doesn't. isTips then blocks
  // repeats until CloseTips clears it.
  bool stageHint = curGuidance == Guidance::Two || (curGuidance == Guidance::One && isPlayerMoveFinish);
  if (!stageHint || isTips) return;
  isTips = true;
  ApplicationFacade::Instance().SendNotification("GUIDANCE_VIEW_STAGE");
}

void GuidanceManager::CloseTips() {
  if (GetIsFinishGuidance()) return;
  isTips = false;
  ApplicationFacade::Instance().SendNotification("GUIDANCE_VIEW_ENEMYDEATH");
}

void GuidanceManager::PlayerMoveFinish() {
  // Set before the trigger, which tests it at stage One.
  isPlayerMoveFinish = true;
  TriggerGuidanceBattleUI();
}
