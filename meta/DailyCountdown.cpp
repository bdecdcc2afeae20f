/*
 * Reads the remaining seconds once at the start, then counts its own copy down with a repeating
 * timer that redraws the text.
 */
#include "meta/DailyCountdown.h"

#include "core/data/LanguageConfig.h"
#include "core/framework/GameUtils.h"
#include "core/framework/PluginExtensions.h"
#include "engine/ui/Text.h"
#include "meta/missions/DailyMissionManager.h"

void DailyCountdown::Start(const engine::Ref<engine::Text>& text) {
  _text = text;
  _curTime = DailyMissionManager::Instance().GetTime();
  Show();
  // Cancels the timer of an earlier Start; otherwise two would decrement the same count.
  Stop();
  _timer = Timer::Register(
      1,
      [this] {
        --_curTime;
        Show();
      },
      nullptr, /*isLooped=*/true);
}

void DailyCountdown::Stop() { PluginExtensions::CancelGracefully(_timer); }

void DailyCountdown::Show() const {
  if (engine::Text* text = _text.get())
    text->SetText(LanguageConfig::Task_refrashTime + GameUtils::ParseSecondToHHMMSS(_curTime));
}
