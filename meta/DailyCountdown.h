#pragma once
// The time left until the day's reset at 05:00, shown as the reset prefix and
// HH:MM:SS and counted down each second of game time while its screen is open
// (display only: the reset is the next launch's daily refresh). The daily
// missions and the daily diamond shop show one each.

#include <memory>

#include "core/framework/Timer.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class DailyCountdown {
 public:
  // From the time left now; a countdown already running starts again.
  void Start(const engine::Ref<engine::Text>& text);
  void Stop();
  int seconds() const { return _curTime; }

 private:
  void Show() const;

  engine::Ref<engine::Text> _text;
  int _curTime = 0;  // seconds shown
  std::shared_ptr<Timer> _timer;
};
