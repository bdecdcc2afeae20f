/*
 * Turns currency notifications into credited rewards and flying icons. Execute checks the body's
 * form, reports gold and diamonds to analytics and calls the matching Float method. Rewards pass
 * through RewardLedger first, which credits the total and returns a flight; each landing icon then
 * lands a part of that flight and tells the screen to refresh. The result screen's diamonds skip
 * the ledger. A missing target screen costs the animation, not the reward.
 */
#include "combat_screens/CoinCommand.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "combat/scene/CameraManager.h"
#include "combat_screens/hud/BattleView.h"
#include "combat_screens/rewards/FloatBattleGold.h"
#include "combat_screens/rewards/FloatDiamond.h"
#include "combat_screens/rewards/FloatGold.h"
#include "combat_screens/rewards/FloatItemMgr.h"
#include "combat_screens/rewards/FloatStrength.h"
#include "combat_screens/rewards/RewardLedger.h"
#include "core/assets/AudioManager.h"
#include "core/framework/IntCast.h"
#include "core/framework/Timer.h"
#include "core/mvc/ApplicationFacade.h"
#include "core/ui/UIViewManager.h"
#include "engine/core/Debug.h"
#include "meta/menu/MainView.h"
#include "services/AnalyzeManager.h"

using engine::Vector3;

namespace {

constexpr float kCoinSoundDelay = 0.5f;        // seconds after a menu reward's notification
constexpr float kBattleCoinSoundDelay = 2;     // seconds after a kill's
constexpr float kMenuRadius = 4;               // the burst around the start
constexpr float kResultRadius = 5;             // the ring around the piggy bank
constexpr float kBattleRadius = 3;             // not used by the battle coin's flight
constexpr float kResultScale = 1.5f;           // the result screen's diamonds fly larger
constexpr float kBattleCoinLift = 0.5f;        // above the killed enemy
constexpr float kBattleCoinDepth = 25;         // world units in front of the battle camera
constexpr float kGoldDrop = 0.3f;              // below the main menu's gold counter
constexpr float kCounterDrop = 0.25f;          // below its diamond and energy counters

// The lambda keeps the bare pointer, so `clip` must outlive the delay; the string literals passed
// here do.
void PlayLater(float seconds, const char* clip) {
  Timer::Register(seconds, [clip] { AudioManager::Instance().PlaySound(clip); });
}

// The screen the icons fly to; null (logged) before it was first set up.
template <class View>
View* Target(const char* why) {
  View* screen = View::Registered();
  if (!screen) {
    engine::Debug::LogWarning(std::string("CoinCommand: no ") + View::MediatorType::NAME + " yet; " + why +
                              " without its flight");
  }
  return screen;
}

// The world point `drop` below a main-menu counter; false without the main menu.
bool MenuCounter(engine::Ref<engine::Animator> MainViewComponent::*counter, float drop, Vector3& end) {
  // The member pointer lets one function serve all three counters. On false `end` is left as it
  // was.
  MainView* menu = Target<MainView>("the reward is credited");
  if (!menu) return false;
  end = ((*menu->component).*counter)->transform()->position() - Vector3::up * drop;
  return true;
}

void Send(const std::string& name, engine::Value body = {}) {
  ApplicationFacade::Instance().SendNotification(name, std::move(body));
}

// Credits the reward and flies its icons to a main-menu counter, which pulses (`counterIndex`)
// and catches up as each lands. Without the main menu the reward is credited all the same.
template <class Kind>
void FloatToMenu(RewardCurrency currency, double total, Vector3 start,
                 engine::Ref<engine::Animator> MainViewComponent::*counter, float drop, int counterIndex) {
  Vector3 end;
  // No menu gives 0 icons, and so does a total below 1; Grant is still called with the full total.
  int n = MenuCounter(counter, drop, end) ? CoinCommand::ItemCount(total) : 0;
  auto flight = RewardLedger::Instance().Grant(currency, total, n);
  if (!flight) return;
  FloatItemArg arg;
  arg.start = start;
  arg.end = end;
  arg.circleRadius = kMenuRadius;
  // Captured by value, so the flight stays reachable until the last icon has landed. Land comes
  // before the refresh so that the counter is redrawn with this icon's share included.
  arg.onComplete = [flight, counterIndex] {
    RewardLedger::Instance().Land(flight);
    Send("MAIN_VIEW_REFRESH");
    Send("MAIN_VIEW_ANIM", counterIndex);
  };
  FloatItemMgr::Instance().FloatRangeAngle<Kind>(n, arg, false);
}

// Checks only the leading elements: a longer body passes, as an energy body with its unused tag
// does. The size test comes first so that no index runs past the end.
bool IsBody(const engine::Value& bodys, std::initializer_list<bool (*)(const engine::Value&)> checks) {
  if (bodys.Size() < checks.size()) return false;
  std::size_t i = 0;
  for (auto check : checks) {
    if (!check(bodys[i++])) return false;
  }
  return true;
}
bool Number(const engine::Value& v) { return v.IsNumber(); }
bool Point(const engine::Value& v) { return v.Kind() == engine::ValueKind::Vector; }
bool Anything(const engine::Value&) { return true; }

}  // namespace

int CoinCommand::ItemCount(double amount) {
  // Written as a negation so that NaN also gives 0. The cap is tested on the double, before the
  // conversion, so a huge amount never reaches Trunc: 0.9 gives 0, 7.9 gives 7, 40 gives 25.
  if (!(amount >= 1)) return 0;
  return amount > kMaxItems ? kMaxItems : IntCast::Trunc(amount);
}

// Each branch validates the body before reading it, so a refused one has no effect beyond the log.
// A name that matches no branch is passed over silently.
void CoinCommand::Execute(const Mvc::Interfaces::NotificationPtr& notification) {
  const std::string& name = notification->Name();
  const engine::Value& b = notification->Bodys();
  auto refuse = [&name, &b] {
    engine::Debug::LogError("CoinCommand: " + name + " with a body of another form is ignored: " + b.ToDebugString());
  };
  if (name == "GOLD_UPDATE_ANIM") {
    if (!IsBody(b, {Number, Point, Anything})) return refuse();
    // Analytics receives whole gold, 7 for 7.9, while the flight below credits the full 7.9.
    AnalyzeManager::Instance().AddGold(b[2].AsString(), IntCast::Trunc(b[0].AsDouble()));
    FloatGold(b[0].AsDouble(), b[1].AsVec3());
  } else if (name == "DIAMOND_UPDATE_ANIM") {
    if (!IsBody(b, {Number, Point, Anything})) return refuse();
    AnalyzeManager::Instance().AddDiamond(b[2].AsString(), b[0].AsInt());
    FloatDiamond(b[0].AsInt(), b[1].AsVec3());
  } else if (name == "DIAMOND_RESULT_ANIM") {
    if (!IsBody(b, {Number, Point, Point, Anything})) return refuse();
    FloatDiamond(b[0].AsInt(), b[1].AsVec3(), b[2].AsVec3(), b[3].AsCallback<void()>());
  } else if (name == "CONVERTSTRENGH_UPDATE_ANIM") {
    if (!IsBody(b, {Number, Point})) return refuse();
    FloatStrength(b[0].AsInt(), b[1].AsVec3());
  } else if (name == "BATLLEGOLD_UPDATE_ANIM") {
    if (!IsBody(b, {Point, Number})) return refuse();
    FloatBattleGold(b[1].AsDouble(), kBattleGoldItems, b[0].AsVec3());
  }
}

void CoinCommand::FloatGold(double total, Vector3 start) {
  PlayLater(kCoinSoundDelay, "ui_getcoins");
  // The leading :: names the icon class; inside this class the plain name means the member
  // function. The last argument is the index of the counter animation to pulse.
  FloatToMenu<::FloatGold>(RewardCurrency::Gold, total, start, &MainViewComponent::anim_coin, kGoldDrop, 1);
}

void CoinCommand::FloatDiamond(int total, Vector3 start) {
  PlayLater(kCoinSoundDelay, "ui_getcoins");
  FloatToMenu<::FloatDiamond>(RewardCurrency::Diamond, total, start, &MainViewComponent::anim_diamond, kCounterDrop,
                              2);
}

// Nothing is granted here. The sound and the caller's callback, which may be empty, belong to the
// icon's landing rather than to the start.
void CoinCommand::FloatDiamond(int total, Vector3 start, Vector3 endPos, std::function<void()> action) {
  FloatItemArg arg;
  arg.start = start;
  arg.end = endPos;
  arg.circleRadius = kResultRadius;
  arg.onComplete = [action = std::move(action)] {
    AudioManager::Instance().PlaySound("ui_getdiamond");
    if (action) action();
  };
  FloatItemMgr::Instance().FloatCollectRangeAngle<::FloatDiamond>(ItemCount(total), arg, false, kResultScale);
}

void CoinCommand::FloatStrength(int total, Vector3 start) {
  FloatToMenu<::FloatStrength>(RewardCurrency::Strength, total, start, &MainViewComponent::anim_strengh,
                               kCounterDrop, 3);
}

void CoinCommand::FloatBattleGold(double total, int count, Vector3 start) {
  PlayLater(kBattleCoinSoundDelay, "ui_getcoins");
  // The flight needs the HUD and both cameras. If one is missing the count passed to Grant is 0,
  // and the code after the early return relies on getting no flight back in that case, since it
  // dereferences all three.
  BattleView* hud = Target<BattleView>("the battle gold is credited");
  engine::Camera* uiCamera = UIViewManager::Instance().mainCamera();
  engine::Camera* battleCamera = CameraManager::Instance().MainCamera.get();
  bool flies = hud && uiCamera && battleCamera;
  auto flight = RewardLedger::Instance().Grant(RewardCurrency::BattleGold, total, flies ? count : 0);
  if (!flight) {
    // With no icon to land, the HUD is told at once that the gold has changed.
    Send("BATTLE_VIEW_COIN");
    return;
  }
  engine::Transform* counter = hud->component->anim_coin->transform();
  // The counter lives in the UI camera's world and the coins fly in the battle camera's. Its
  // position is taken to screen pixels with the first and back to a world point 25 units deep with
  // the second, so the coins end where the counter appears on screen.
  Vector3 screen = uiCamera->WorldToScreenPoint(counter->position());
  Vector3 end = battleCamera->ScreenToWorldPoint(Vector3(screen.x, screen.y, kBattleCoinDepth));
  FloatItemArg arg;
  arg.start = start + Vector3::up * kBattleCoinLift;
  arg.end = end;
  arg.circleRadius = kBattleRadius;
  arg.onComplete = [flight] {
    RewardLedger::Instance().Land(flight);
    Send("BATTLE_VIEW_COIN");
  };
  arg.endTran = counter;
  FloatItemMgr::Instance().FloatRangeAngle<::FloatBattleGold>(count, arg, false);
}
