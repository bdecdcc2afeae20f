#pragma once
// The player bot of `sandbag --autoplay`: it plays as a person would, with
// one finger on the screen and only what the screen shows to go by. Each
// frame it looks at the top-most screen that has something to tap: it takes
// the tutorial's pointers, free offers and rewards, closes other pop-ups,
// watches the energy exchange's video when the energy runs short, buys the
// upgrades it can afford on the main menu, taps the level the map marks as
// the next one, fights on the HUD (BattlePilot), takes a free continue, and
// leaves the result screen. Each battle ends with one log line (BattleRecord).
// After the battles asked for it quits on the main menu, through the game's
// quit path, which saves the progress.

#include <memory>
#include <string>

#include "app/RunOptions.h"
#include "app/bot/BattlePilot.h"
#include "app/bot/BattleRecord.h"
#include "app/bot/Finger.h"
#include "engine/core/Component.h"

namespace bot {

class PlayerBot : public engine::Behaviour {
 public:
  static constexpr const char* kMediatorName = "PlayerBotMediator";
  static constexpr float kTapPause = 0.4f;      // seconds of real time a player takes between two taps
  static constexpr float kIdleReport = 10.0f;   // seconds of real time without a tap out of battle before it says so
  static constexpr float kUnknownPause = 3.0f;  // seconds it looks at a screen it does not know before tapping

  // What to play; set before the first frame.
  void Play(sandbag::Autoplay mode, int battles);

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // The flow the bot hears of: a battle starting or starting over, and its result.
  void BattleStarted();
  void BattleEnded(bool won);

  int battlesPlayed() const { return played_; }

 private:
  bool ActOn(engine::GameObject& screen);
  bool OnMenu(engine::GameObject& menu);
  bool OnUnknown(engine::GameObject& screen);
  void TapAndPause(const engine::Component& widget, const std::string& why);

  sandbag::Autoplay mode_ = sandbag::Autoplay::Win;
  int battles_ = 0;  // 0: no limit
  int played_ = 0;
  Finger finger_;
  std::unique_ptr<BattlePilot> pilot_;
  BattleRecord record_;
  float pause_ = 0;            // seconds of real time before the next look at the screen
  float unknownSeen_ = 0;      // seconds the same unknown screen has shown
  std::string unknownName_;
  int answeredScreen_ = 0;     // instance id of the last pop-up answered by its buttons' names
  int answers_ = 0;            // taps on it in a row
  int videoForEnergy_ = 0;     // instance id of the energy exchange whose video has been watched
  bool quitting_ = false;
  int actions_ = 0;            // taps so far
  float idle_ = 0;             // seconds out of battle since the last tap
};

}  // namespace bot
