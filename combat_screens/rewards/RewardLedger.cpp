/*
 * Credits rewards at once and tracks the part the counters still hold back. Grant adds to the
 * balance and opens a flight, Land shrinks that flight icon by icon, and the Shown methods
 * subtract what remains in the air from the current balance. Nothing is credited on landing, so a
 * flight that never lands only leaves its counter low.
 */
#include "combat_screens/rewards/RewardLedger.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/app/GameGlobalData.h"
#include "core/data/GameDataManager.h"
#include "core/framework/IntCast.h"
#include "core/framework/NumberText.h"
#include "engine/core/Debug.h"
#include "meta/wallet/CostManager.h"
#include "meta/wallet/StrengthManager.h"

namespace {

const char* NameOf(RewardCurrency currency) {
  switch (currency) {
    case RewardCurrency::Gold:
      return "gold";
    case RewardCurrency::Diamond:
      return "diamonds";
    case RewardCurrency::Strength:
      return "energy";
    case RewardCurrency::BattleGold:
      return "battle gold";
  }
  return "?";
}

}  // namespace

// Returns null for a refused amount, for zero and for no icons. Land accepts null, so callers can
// pass the result on unchecked.
RewardLedger::FlightPtr RewardLedger::Grant(RewardCurrency currency, double amount, int items) {
  // NaN compares false with everything, so the sign test alone would let it into the balance.
  if (!std::isfinite(amount) || amount < 0) {
    engine::Debug::LogError(std::string("RewardLedger: a reward of ") + NumberText::RoundTrip(amount) + " " +
                            NameOf(currency) + " is refused");
    return nullptr;
  }
  FlightPtr flight;
  if (items > 0 && amount > 0) {
    // Held back before the credit, so the counters' refresh already shows the old balance.
    flight = std::make_shared<Flight>(Flight{currency, amount, items});
    _flights.push_back(flight);
  }
  switch (currency) {
    case RewardCurrency::Gold:
      CostManager::Instance().AddCoin(amount);
      break;
    case RewardCurrency::Diamond:
      CostManager::Instance().AddDiamond(amount);
      break;
    case RewardCurrency::Strength:
      StrengthManager::Instance().AddStrenght(amount);
      break;
    case RewardCurrency::BattleGold:
      CostManager::Instance().battleGold += amount;
      break;
  }
  // After the credit, so that the save contains it. Battle gold is not stored and needs no save.
  if (currency != RewardCurrency::BattleGold) GameDataManager::Instance().SaveData();
  return flight;
}

void RewardLedger::Land(const FlightPtr& flight) {
  if (!flight || flight->items <= 0) return;
  // The share is recomputed from what is left: 30 gold over 25 icons shows 1.2 per landing. The
  // last icon sets the rest to exactly 0, so no rounding residue stays held back.
  double share = flight->remaining / flight->items;
  flight->remaining = --flight->items == 0 ? 0 : flight->remaining - share;
  // The caller may keep its pointer after this; further Land calls on it stop at the items check.
  if (flight->items == 0) std::erase(_flights, flight);
}

double RewardLedger::InFlight(RewardCurrency currency) const {
  double sum = 0;
  for (const FlightPtr& flight : _flights) {
    if (flight->currency == currency) sum += flight->remaining;
  }
  return sum;
}

// Spending during a flight can push the balance below the held part: with 20 gold left and 30 in
// the air the counter shows 0, not -10.
double RewardLedger::ShownGold() const { return std::max(0.0, GameGlobalData::gold - InFlight(RewardCurrency::Gold)); }

int RewardLedger::ShownDiamond() const {
  double held = InFlight(RewardCurrency::Diamond);
  if (held <= 0) return GameGlobalData::diamond;
  // Rounded as the balance itself is, from the running total behind it.
  double total = CostManager::Instance().tempDiamond - held;
  return std::max(0, IntCast::Trunc(std::nearbyint(static_cast<float>(total))));
}

int RewardLedger::ShownStrength() const {
  double held = InFlight(RewardCurrency::Strength);
  if (held <= 0) return StrengthManager::Instance().GetCurStrenght();
  double total = StrengthManager::Instance().tempCount - held;
  // Rounded down, unlike diamonds: a running total of 10.5 with 2 in the air shows 8.
  return std::max(0, IntCast::Trunc(std::floor(static_cast<float>(total))));
}

double RewardLedger::ShownBattleGold() const {
  return std::max(0.0, CostManager::Instance().battleGold - InFlight(RewardCurrency::BattleGold));
}
