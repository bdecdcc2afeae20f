#pragma once
// The game flow: the menu at sign-in and after a battle, and a battle's start,
// pause, continue, fail, win, result and teardown. A new command runs for each
// flow notification; it records the name in GameGlobalData::GameState first,
// and holds no state: everything it changes lives in the managers it calls.

#include "core/mvc/SimpleCommand.h"

class GameCommand : public Mvc::Patterns::SimpleCommand {
 public:
  void Execute(const Mvc::Interfaces::NotificationPtr& notification) override;

 private:
  static void SignIn();
  static void Start();
  static void Continue(const engine::Value& body);
  static void Fail();
  static void Success();
  static void Result(const engine::Value& body);
  static void Main();

  static void PauseBattle();
  static void ResumeBattle();
  static void FinishBattle();
  // Safe with no battle (the debug screen's refresh from the menu): only what was made is taken down.
  static void TearDownBattle();
  // Requests the banner once per run, once its level is reached.
  static void CheckBanner();
};
