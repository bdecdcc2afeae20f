#pragma once
// What a person reading the log of a run wants beside the game's own lines:
// each screen as it opens and closes, the battles' starts, pauses and ends, and
// one status line every kStatusSeconds of the run's time (the flow state, what
// shows, the wallet and the energy). Nothing else is written per frame.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace sandbag {

class RunLog : public engine::Behaviour {
 public:
  static constexpr float kStatusSeconds = 10.0f;  // of unscaled time: a paused game still reports

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  struct Screen {
    int id;  // instance id of the screen's root
    std::string name;
    bool shown;
  };

  void WatchScreens();
  void LogStatus() const;

  engine::Ref<engine::Transform> canvas_;  // the main canvas, whose layers hold the screens
  std::vector<Screen> screens_;
  float nextStatus_ = kStatusSeconds;
};

}  // namespace sandbag
