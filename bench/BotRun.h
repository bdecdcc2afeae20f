#pragma once
// The program's session with the player bot, headless, from the launch of a new
// install in a fresh data folder until the bot has played `battles` battles and
// quit; `onBattle(n)` runs after the n-th battle's line. Once per process: the
// game's managers start once.

#include <filesystem>
#include <functional>

#include "app/GameSession.h"
#include "app/bot/PlayerBot.h"
#include "engine/core/GameObject.h"

inline int PlayBotBattles(int battles, const std::function<void(int)>& onBattle = {}) {
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "sandbag-bot-bench";
  std::filesystem::remove_all(data);
  sandbag::RunOptions options;
  options.dataFolder = data.string();
  options.autoplay = sandbag::Autoplay::Win;
  options.privacyAnswer = sandbag::PrivacyAnswer::Accept;
  options.levels = battles;
  options.seed = 1;
  options.logLevel = engine::LogLevel::Error;
  int played = 0;
  {
    sandbag::GameSession session(options);
    const bot::PlayerBot* bot = engine::GameObject::Find("HeadlessRun")->GetComponent<bot::PlayerBot>();
    while (session.Frame(1.0f / 60.0f)) {
      if (bot->battlesPlayed() == played) continue;
      played = bot->battlesPlayed();
      if (onBattle) onBattle(played);
    }
    session.Finish();
  }
  std::filesystem::remove_all(data);
  return played;
}
