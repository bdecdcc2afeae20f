#include "app/bot/BattlePilot.h"

#include <charconv>
#include <string>

#include "combat/enemies/EnemyBody.h"
#include "combat/enemies/EnemyEnity.h"
#include "combat/enemies/EnemyManager.h"
#include "combat/scene/CameraManager.h"
#include "combat_screens/hud/BattleViewComponent.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace bot {
namespace {

// Pixels scale with the screen's width; the tuning is for the 1080-wide phone.
float Scale() { return static_cast<float>(engine::Screen::width) / 1080.0f; }

// Where a player aims at a soldier: the head, which shows over the sandbags when he crouches behind them; the
// body's middle when he has none.
engine::Vector3 AimPointOf(const EnemyEnity& enemy) {
  return enemy.headBody ? enemy.headBody->transform()->position()
                        : enemy.transform()->position() + engine::Vector3(0, 1.2f, 0);
}

// A gun's counter "left/full"; false when it reads otherwise.
bool ReadRounds(const engine::Text* counter, int& left, int& full) {
  if (counter == nullptr) return false;
  const std::string& text = counter->text();
  const char* last = text.data() + text.size();
  const auto [slash, error] = std::from_chars(text.data(), last, left);
  if (error != std::errc() || slash == last || *slash != '/') return false;
  const auto [end, fullError] = std::from_chars(slash + 1, last, full);
  return fullError == std::errc() && end == last;
}

// The rounds left in a gun; -1 when its counter reads otherwise.
int RoundsLeft(const engine::Text* counter) {
  int left = 0, full = 0;
  return ReadRounds(counter, left, full) ? left : -1;
}

}  // namespace

void BattlePilot::NewBattle() {
  Stand();
  enemiesSetOn_ = false;
}

void BattlePilot::Stand() {
  finger_.Lift();
  unseen_ = 0;
  restFrames_ = 0;
  skyFrames_ = 0;
}

void BattlePilot::LiftFor(float seconds) {
  finger_.Lift();
  restFrames_ = 0;
  skyFrames_ = 0;
  wait_ = seconds;
}

engine::Vector2 BattlePilot::PadPoint(BattleViewComponent& hud) const {
  // Low and left of the crosshair, clear of the gun, reload and cover buttons.
  return Finger::ScreenPoint(*hud.img_subGun) + engine::Vector2(-300, -300) * Scale();
}

void BattlePilot::Frame(BattleViewComponent& hud, float seconds) {
  coverPause_ -= seconds;
  if (wait_ > 0) {
    wait_ -= seconds;
    return;
  }
  if (Finger::Sees(hud.obj_mask.get())) {  // the walk to the first cover
    Stand();
    return;
  }
  if (Reload(hud) || ChangeCover(hud) || TakeTheRifle(hud)) return;
  if (fires_ || !EnemiesSetOn(hud)) {
    Fight(hud, seconds);
  } else {
    AimAtTheSky(hud);
  }
}

bool BattlePilot::EnemiesSetOn(BattleViewComponent& hud) {
  if (enemiesSetOn_) return true;
  int left = 0, full = 0;
  if (!ReadRounds(hud.txt_mainBulletCount.get(), left, full) || left >= full) return false;
  enemiesSetOn_ = true;  // the first round is gone
  LiftFor(kRegrip);
  return true;
}

bool BattlePilot::Reload(BattleViewComponent& hud) {
  if (Finger::Sees(hud.obj_bulletSlider.get())) {  // reloading: the hands are busy
    finger_.Lift();
    return true;
  }
  const bool mainInHand = Finger::Sees(hud.obj_main.get()) || !Finger::Sees(hud.obj_second.get());
  const engine::Text* counter = mainInHand ? hud.txt_mainBulletCount.get() : hud.txt_secondBulletCount.get();
  if (RoundsLeft(counter) != 0) return false;
  if (Finger::Sees(hud.btn_Reload.get())) {
    finger_.Tap(*hud.btn_Reload);
  } else {
    finger_.Lift();  // lifting with an empty magazine reloads too
  }
  LiftFor(kRegrip);
  return true;
}

bool BattlePilot::TakeTheRifle(BattleViewComponent& hud) {
  if (!Finger::Sees(hud.obj_second.get()) || !Finger::Sees(hud.btn_main.get())) return false;
  if (RoundsLeft(hud.txt_mainBulletCount.get()) == 0) return false;
  finger_.Tap(*hud.btn_main);
  LiftFor(kRegrip);
  return true;
}

bool BattlePilot::ChangeCover(BattleViewComponent& hud) {
  if (coverPause_ > 0) return false;
  const bool left = Finger::Sees(hud.obj_leftTip.get());
  const bool right = Finger::Sees(hud.obj_rightTip.get());
  const bool grenade = Finger::Sees(hud.GrenadeWarning.get());
  if (!left && !right && !grenade) return false;
  const bool goLeft = left || (!right && Finger::Sees(hud.btn_ChangePosLeft.get()));
  const CustomEventHandler* side = goLeft ? hud.btn_leftHide.get() : hud.btn_rightHide.get();
  if (side == nullptr || !Finger::Sees(side->gameObject())) return false;
  engine::Debug::Log(std::string("Bot: changes cover under fire (") + (grenade ? "a grenade" : "the cover tip") + ")");
  finger_.Tap(*side);
  coverPause_ = kCoverPause;
  LiftFor(kRegrip);
  return true;
}

void BattlePilot::AimAtTheSky(BattleViewComponent& hud) {
  if (!finger_.down()) {
    finger_.Press(PadPoint(hud));
    skyFrames_ = 0;
    return;
  }
  if (skyFrames_ >= 40) return;  // looking well over every head; the finger stays down
  ++skyFrames_;
  finger_.DragTo(finger_.at() + engine::Vector2(0, 25) * Scale());
}

EnemyEnity* BattlePilot::NearestInSight(engine::Vector2 crosshair) const {
  engine::Camera* camera = CameraManager::Instance().MainCamera.get();
  if (camera == nullptr) return nullptr;
  EnemyEnity* best = nullptr;
  bool bestOnScreen = false;
  float nearest = 0;
  auto consider = [&](const std::vector<engine::Ref<EnemyEnity>>& list) {
    for (const auto& enemy : list) {
      if (!enemy || enemy->IsDeath() || !enemy->gameObject()->activeInHierarchy()) continue;
      const engine::Vector3 view = camera->WorldToViewportPoint(AimPointOf(*enemy));
      if (view.z <= 0) continue;  // behind the camera
      const bool onScreen = view.x >= 0 && view.x <= 1 && view.y >= 0 && view.y <= 1;
      const engine::Vector3 screen = camera->WorldToScreenPoint(AimPointOf(*enemy));
      const float off = engine::Vector2::Distance({screen.x, screen.y}, crosshair);
      // What the screen shows comes first; the rest only through the hurt arrows' hint.
      if (best == nullptr || (onScreen && !bestOnScreen) || (onScreen == bestOnScreen && off < nearest)) {
        best = enemy.get();
        bestOnScreen = onScreen;
        nearest = off;
      }
    }
  };
  consider(EnemyManager::Instance().GetEnemyEnities());
  consider(EnemyManager::Instance().GetBossEnitys());
  return best;
}

void BattlePilot::Fight(BattleViewComponent& hud, float seconds) {
  const engine::Vector2 crosshair = Finger::ScreenPoint(*hud.img_subGun);
  EnemyEnity* target = NearestInSight(crosshair);
  if (target == nullptr) {
    unseen_ += seconds;
    if (finger_.down() && unseen_ >= kDuckAfter) LiftFor(kRegrip);
    return;
  }
  unseen_ = 0;
  if (!finger_.down()) {
    finger_.Press(PadPoint(hud));
    return;
  }
  const engine::Vector3 screen = CameraManager::Instance().MainCamera->WorldToScreenPoint(AimPointOf(*target));
  engine::Vector2 miss(screen.x - crosshair.x, screen.y - crosshair.y);
  const float length = miss.magnitude();
  const bool sniper = Finger::Sees(hud.obj_sniperGun.get());
  if (sniper && length <= kSniperRest * Scale()) {
    if (++restFrames_ >= 3) LiftFor(kRegrip);  // the release fires the sniper rifle
    return;
  }
  restFrames_ = 0;
  const float maxStep = kMaxStep * Scale();
  if (length > maxStep) miss = miss * (maxStep / length);
  engine::Vector2 next = finger_.at() + miss * (sniper ? kScopedGain : kGain);
  // A finger near the screen's edge has no room left to drag: it lets go and takes the pad again.
  const float margin = 40 * Scale();
  if (next.x < margin || next.y < margin || next.x > engine::Screen::width - margin ||
      next.y > engine::Screen::height - margin) {
    LiftFor(kRegrip);
    return;
  }
  finger_.DragTo(next);
}

}  // namespace bot
