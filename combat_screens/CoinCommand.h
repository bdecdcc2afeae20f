#pragma once
// The currency animations. A reward of gold, diamonds or energy is credited
// whole when its notification arrives (RewardLedger) and then flies as up to
// 25 icons to its counter on the main menu, which catches up as they land; a
// killed enemy's gold flies as 4 battle coins to the HUD's counter. The
// result screen's diamonds fly into its piggy bank and credit nothing here:
// the screen counts them itself. Bodies, in `Bodys`:
//
//   "GOLD_UPDATE_ANIM"            [double gold, Vector3 start, string analytics tag]
//   "DIAMOND_UPDATE_ANIM"         [int diamonds, Vector3 start, string analytics tag]
//   "CONVERTSTRENGH_UPDATE_ANIM"  [int energy, Vector3 start, string tag (unused)]
//   "DIAMOND_RESULT_ANIM"         [int diamonds, Vector3 start, Vector3 end, callback per landed icon]
//   "BATLLEGOLD_UPDATE_ANIM"      [Vector3 start, double gold]
//
// A body of another form is logged with the notification's name and ignored.

#include <functional>

#include "core/mvc/SimpleCommand.h"
#include "engine/core/Math.h"

class CoinCommand : public Mvc::Patterns::SimpleCommand {
 public:
  static constexpr int kMaxItems = 25;
  static constexpr int kBattleGoldItems = 4;

  void Execute(const Mvc::Interfaces::NotificationPtr& notification) override;

  void FloatGold(double total, engine::Vector3 start);
  void FloatDiamond(int total, engine::Vector3 start);
  void FloatDiamond(int total, engine::Vector3 start, engine::Vector3 endPos, std::function<void()> action);
  void FloatStrength(int total, engine::Vector3 start);
  void FloatBattleGold(double total, int count, engine::Vector3 start);

  // Icons of a reward flight: at most 25; gold counts whole units, so 7.9 gold flies 7.
  static int ItemCount(double amount);
};
