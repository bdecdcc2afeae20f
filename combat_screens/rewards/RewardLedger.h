#pragma once
// Rewards of gold, diamonds and energy are credited whole the moment they are
// granted, and the progress is saved then, so a purchase, a payout or a video
// reward is never lost to a kill, a pause or a quit while its icons fly. The
// icons only animate the counters: each counter shows its balance less what is
// still in the air, and catches up as every icon lands. The battle's gold
// (not stored) works the same way on the battle HUD.
//
//   auto flight = RewardLedger::Instance().Grant(RewardCurrency::Gold, 30, 25);  // 25 icons to land
//   ... at each icon's arrival: RewardLedger::Instance().Land(flight);

#include <memory>
#include <vector>

#include "core/framework/Singleton.h"

enum class RewardCurrency { Gold, Diamond, Strength, BattleGold };

class RewardLedger : public Singleton<RewardLedger> {
 public:
  // The part of one grant still in the air.
  struct Flight {
    RewardCurrency currency;
    double remaining;  // not yet shown
    int items;         // icons still to land
  };
  using FlightPtr = std::shared_ptr<Flight>;

  // Credits `amount` at once (gold, diamonds and energy then saved with the progress) and
  // holds it back from its counter until `items` icons have landed; none for no icons. A
  // negative or non-finite amount is refused with a log line and credits nothing.
  FlightPtr Grant(RewardCurrency currency, double amount, int items);
  // One icon of the flight has landed: its equal share shows, the last one shows the rest.
  void Land(const FlightPtr& flight);

  // The balance a counter shows: the credited balance less what is still in the air.
  double ShownGold() const;
  int ShownDiamond() const;
  int ShownStrength() const;
  double ShownBattleGold() const;
  double InFlight(RewardCurrency currency) const;

 private:
  friend class Singleton<RewardLedger>;
  RewardLedger() = default;

  std::vector<FlightPtr> _flights;
};
