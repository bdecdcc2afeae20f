#pragma once
// The last step of starting a chosen level, from the level map or the chapter
// list: a trial gun is offered when one is due (its screen then starts the
// battle), else the battle starts.

class LevelStart {
 public:
  static void OfferTrialOrStart();
};
