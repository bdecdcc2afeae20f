#pragma once
// The bot's hands in a battle, working the HUD as a player does: the finger
// goes down on the aiming pad (the character leans out), drags until the
// crosshair sits on the head of the nearest enemy the main camera shows and
// stays down while the rifle fires on its own; with the sniper rifle in hand
// it lifts once the crosshair rests on the target, which fires it; a second
// gun taken up (the tutorial has it taken) is put back for the rifle. Out of
// sight of every enemy it ducks back. An empty magazine is reloaded with the
// reload button; the cover-change tips and the grenade warning (heavy fire)
// send it to the other cover. Playing to lose it fires one round, which the
// enemies wait for before they attack, and then leans out aiming at the sky
// and never fires again.

#include "app/bot/Finger.h"

class BattleViewComponent;
class EnemyEnity;

namespace bot {

class BattlePilot {
 public:
  BattlePilot(Finger& finger, bool fires) : finger_(finger), fires_(fires) {}

  // One frame of the fight over the HUD's widgets; `seconds` of the frame.
  void Frame(BattleViewComponent& hud, float seconds);
  // Between battles, or when a screen comes over the HUD: the finger is lifted.
  void Stand();
  // A battle starts (or starts over).
  void NewBattle();

  static constexpr float kGain = 0.35f;        // of the crosshair's miss the finger moves a frame
  static constexpr float kScopedGain = 0.08f;  // the same through the sniper's scope, which magnifies the drag
  static constexpr float kMaxStep = 120;       // pixels of a 1080-wide screen the finger moves at most a frame
  static constexpr float kSniperRest = 14;     // pixels of miss at which the sniper's release fires
  static constexpr float kDuckAfter = 0.75f;   // seconds without an enemy in sight before ducking
  static constexpr float kCoverPause = 2.5f;   // seconds between two cover changes
  static constexpr float kRegrip = 0.25f;      // seconds between a lift and the next press

 private:
  bool Reload(BattleViewComponent& hud);
  bool ChangeCover(BattleViewComponent& hud);
  bool TakeTheRifle(BattleViewComponent& hud);
  // Playing to lose: whether the one round has gone, which lifts the finger once it has.
  bool EnemiesSetOn(BattleViewComponent& hud);
  void AimAtTheSky(BattleViewComponent& hud);
  void Fight(BattleViewComponent& hud, float seconds);
  EnemyEnity* NearestInSight(engine::Vector2 crosshair) const;
  engine::Vector2 PadPoint(BattleViewComponent& hud) const;
  void LiftFor(float seconds);

  Finger& finger_;
  bool fires_;
  float wait_ = 0;         // seconds before the hands move again
  float unseen_ = 0;       // seconds without an enemy in sight while leaning out
  float coverPause_ = 0;   // seconds before another cover change
  int restFrames_ = 0;     // frames the sniper's crosshair has rested on the target
  int skyFrames_ = 0;      // frames of the losing drag upward
  bool enemiesSetOn_ = false;  // playing to lose: the one round has been fired
};

}  // namespace bot
