/*
 * Shows the battle's floating elements over scene objects: damage numbers, health bars, warnings
 * and boss markers. Init supplies the parent, the template setters fill the pools, and the show
 * calls then lend an element per anchor and place it at once. Update moves the lent elements after
 * their anchors each frame, except the damage numbers, which animate and return themselves.
 * ResetAll destroys elements and templates alike, so the setters must run again before anything
 * can show.
 */
#include "combat_screens/overlays/ShowHpManager.h"

#include <algorithm>

#include "combat/scene/CameraManager.h"
#include "core/ui/UIViewManager.h"
#include "engine/core/Math.h"

using engine::RectTransform;
using engine::Transform;
using engine::Vector2;

namespace {
RectTransform* RectOf(engine::Component& element) { return dynamic_cast<RectTransform*>(element.transform()); }
// The markers name the rect they are placed by.
template <class Marker>
RectTransform* MarkerRect(Marker& marker) {
  // A marker without a named rect is placed by its own transform.
  return marker.rectTran ? marker.rectTran.get() : RectOf(marker);
}

// These adapters are the stop steps given to the pools: they quiet an element before it is parked
// or destroyed.
void ResetSlider(ShowHpSlider& slider) { slider.Reset(); }
void StopWarning(ShowHurtWarning& warning) { warning.Recycle(); }
void StopMissileTip(MissileBulletTip& tip) { tip.Recycle(); }
void StopWeak(BossWeaknessComponent& weak) { weak.Recycle(); }
}  // namespace

// Must come before the template setters. Each pool remembers the parent it was filled with, so a
// new parent here does not move elements that already exist.
void ShowHpManager::Init(Transform* parent_) { parent = parent_; }

// ---- templates

void ShowHpManager::SetEnemyHpCommpent(ShowHpAnim* template_) {
  hpAnims.Fill(template_, kHpAnimCount, parent.get(), farawayPos);
}

void ShowHpManager::SetEnemyHpSlider(ShowHpSlider* template_) {
  enemyHpSlider.pool.Fill(template_, kEnemySliderCount, parent.get(), farawayPos);
}

void ShowHpManager::SetWarnningCommponent(ShowHurtWarning* template_) {
  enemyHurtWarning.pool.Fill(template_, kWarningCount, parent.get(), farawayPos);
}

void ShowHpManager::SetMissileBulletTipsCommponent(MissileBulletTip* template_) {
  missileBulletTipsDictory.pool.Fill(template_, kMissileBulletTipsCount, parent.get(), farawayPos);
}

void ShowHpManager::SetWeak(BossWeaknessComponent* template_) {
  weakDic.pool.Fill(template_, kWeakCount, parent.get(), farawayPos);
}

void ShowHpManager::SetPlayerHpSlider(ShowHpSlider* template_) {
  playerHpSlider.pool.Fill(template_, kPlayerSliderCount, parent.get(), farawayPos);
}

void ShowHpManager::SetBossNoBodyTips(engine::GameObject* template_) {
  // The pool holds rects here, as this tip has no component of its own. A null template, or one
  // without a rect, leaves the pool unable to make copies, and ShowNoBodyTips then shows nothing.
  RectTransform* rect = template_ ? dynamic_cast<RectTransform*>(template_->transform()) : nullptr;
  bossNoBodyTipsDic.pool.Fill(rect, kBossNoBodyTipsCount, parent.get(), farawayPos);
}

// ---- placement

bool ShowHpManager::ScreenPoint(const engine::Vector3& world, Vector2& point) {
  engine::Camera* camera = CameraManager::Instance().MainCamera.get();
  if (!camera) return false;
  engine::Vector3 viewport = camera->WorldToViewportPoint(world);
  const UIViewManager& ui = UIViewManager::Instance();
  // The viewport runs from 0 to 1, so (0.5, 0.25) on a 1280 by 720 interface becomes (640, 180).
  // Without a camera the result is false and the point is left untouched, so callers must check
  // before using it.
  point = Vector2(viewport.x * ui.GetCurWidth(), viewport.y * ui.GetCurHeight());
  return true;
}

void ShowHpManager::Place(const Transform& anchor, RectTransform* rect) {
  Vector2 point;
  if (rect && ScreenPoint(anchor.position(), point)) rect->SetAnchoredPosition(point);
}

void ShowHpManager::PlacePlayer(const Transform& anchor, RectTransform* rect, float lift) const {
  Vector2 point;
  if (!rect || !ScreenPoint(anchor.position(), point)) return;
  float width = UIViewManager::Instance().GetCurWidth();
  // The bar sits on the side facing the middle of the screen, which keeps it away from the near
  // edge. On a width of 1000, a player at 700 gets it on the left and one at 300 on the right;
  // exactly 500 counts as the left half, so it goes right.
  float side = point.x > width * 0.5f ? -kPlayerSideOffset : kPlayerSideOffset;
  rect->SetAnchoredPosition(Vector2(point.x + side, point.y + lift));
}

// ---- lending and taking back

void ShowHpManager::ShowTxtHp(int hp, const engine::Vector3& pos, bool isHead) {
  ShowHpAnim* number = hpAnims.Take();
  if (!number) return;
  // The number is recorded before its animation starts, because Recycle accepts only recorded
  // numbers and ResetAll finds those in flight through this list.
  showHpAnims.emplace_back(number);
  number->SetTxtHp(hp, pos, isHead);
}

void ShowHpManager::Recycle(ShowHpAnim* component) {
  if (!component) return;
  auto it = std::find(showHpAnims.begin(), showHpAnims.end(), engine::Ref<ShowHpAnim>(component));
  // This also stops a second return of the same number, which would queue it twice and lend it to
  // two hits at once.
  if (it == showHpAnims.end()) return;  // not one of ours in flight
  showHpAnims.erase(it);
  hpAnims.Give(*component);
}

void ShowHpManager::ShowSlider(Transform* enemy, int curHp, int maxHp) {
  if (!enemy) return;
  // An enemy that already has a bar gets the same one back, so a further hit updates it instead of
  // adding another.
  ShowHpSlider* bar = enemyHpSlider.Lend(enemy);
  if (!bar) return;
  bar->SetHpSlider(enemy, curHp, maxHp);
  // Placed right away, so that the bar does not wait at its parking place for the next Update.
  Place(*enemy, RectOf(*bar));
}

// The reset runs before the bar is parked, so the next enemy to borrow it does not inherit a
// running state.
void ShowHpManager::RecycleSlider(const Transform* enemy) { enemyHpSlider.TakeBack(enemy, ResetSlider); }

void ShowHpManager::ShowAttackWanning(Transform* enemy, float cdTime, HurtWarningType hurtType) {
  if (!enemy) return;
  ShowHurtWarning* warning = enemyHurtWarning.Lend(enemy);
  if (!warning) return;
  Place(*enemy, RectOf(*warning));
  warning->StartWarning(cdTime, hurtType);
}

void ShowHpManager::RecycleAttackWarnning(const Transform* enemy) { enemyHurtWarning.TakeBack(enemy, StopWarning); }

void ShowHpManager::ShowMissileBulletTips(Transform* missBulletTran, float time) {
  if (!missBulletTran) return;
  MissileBulletTip* tip = missileBulletTipsDictory.Lend(missBulletTran);
  if (!tip) return;
  Place(*missBulletTran, MarkerRect(*tip));
  tip->StartWarning(time);
}

void ShowHpManager::RecycleMissileBulletTips(const Transform* missBulletTran) {
  missileBulletTipsDictory.TakeBack(missBulletTran, StopMissileTip);
}

void ShowHpManager::ShowPlayerSlider(Transform* player, int curHp, int maxHp, bool isNoTime) {
  if (!player) return;
  ShowHpSlider* bar = playerHpSlider.Lend(player);
  if (!bar) return;
  bar->PlayerShow(player, curHp, maxHp, isNoTime);
  Vector2 point;
  RectTransform* rect = RectOf(*bar);
  // The first placement is straight above the player; from the next Update on, PlacePlayer adds
  // the sideways offset and the eased lift.
  if (rect && ScreenPoint(player->position(), point)) rect->SetAnchoredPosition(Vector2(point.x, point.y + kPlayerLift));
}

void ShowHpManager::RecyclePlayerSlider(const Transform* player) { playerHpSlider.TakeBack(player, ResetSlider); }

void ShowHpManager::ShowWeak(Transform* enemy) {
  if (!enemy) return;
  BossWeaknessComponent* weak = weakDic.Lend(enemy);
  if (!weak) return;
  weak->ShowWeakness(enemy);
  Place(*enemy, MarkerRect(*weak));
}

void ShowHpManager::RecycleWeak(const Transform* enemy) { weakDic.TakeBack(enemy, StopWeak); }

void ShowHpManager::ShowNoBodyTips(Transform* enemy) {
  // A tip that already shows is left alone, since Update keeps it in place. It has no timer or
  // state to restart.
  if (!enemy || bossNoBodyTipsDic.Find(enemy)) return;
  if (RectTransform* tip = bossNoBodyTipsDic.Lend(enemy)) Place(*enemy, tip);
}

void ShowHpManager::RecycleBossNoBodyTips(const Transform* enemy) { bossNoBodyTipsDic.TakeBack(enemy); }

// ---- per frame and teardown

void ShowHpManager::Update(float time) {
  auto placeOver = [](Transform& anchor, engine::Component& element) { Place(anchor, RectOf(element)); };
  // Besides moving the bars, the visit gives back those whose enemy has been destroyed, so a
  // missed RecycleSlider does not leave a bar stranded. The other kinds are treated the same way.
  if (!enemyHpSlider.Empty()) enemyHpSlider.ForEachLent(placeOver, ResetSlider);
  if (!enemyHurtWarning.Empty()) enemyHurtWarning.ForEachLent(placeOver, StopWarning);
  if (!missileBulletTipsDictory.Empty()) {
    missileBulletTipsDictory.ForEachLent(
        [](Transform& anchor, MissileBulletTip& tip) { Place(anchor, MarkerRect(tip)); }, StopMissileTip);
  }
  if (!playerHpSlider.Empty()) {
    // With no callback set, the bar takes the hiding height.
    bool up = isUpSlider && isUpSlider();
    // Each frame covers a share of the remaining way: with 100 to go and a product of 0.2 it moves
    // 20, then 16. The height changes only while a player bar is lent and otherwise keeps its last
    // value.
    curHpSliderPos =
        engine::Mathf::Lerp(curHpSliderPos, up ? shootHpSliderPos : hideHpSliderPos, kPlayerOffsetEase * time);
    playerHpSlider.ForEachLent(
        [this](Transform& anchor, ShowHpSlider& bar) { PlacePlayer(anchor, RectOf(bar), curHpSliderPos); },
        ResetSlider);
  }
  if (!weakDic.Empty()) {
    weakDic.ForEachLent([](Transform& anchor, BossWeaknessComponent& weak) { Place(anchor, MarkerRect(weak)); },
                        StopWeak);
  }
  if (!bossNoBodyTipsDic.Empty()) {
    bossNoBodyTipsDic.ForEachLent([](Transform& anchor, RectTransform& tip) { Place(anchor, &tip); });
  }
}

void ShowHpManager::ResetAll() {
  enemyHpSlider.DestroyAll();
  enemyHurtWarning.DestroyAll(StopWarning);
  missileBulletTipsDictory.DestroyAll(StopMissileTip);
  // Numbers in flight have left the idle queue, so the pool cannot destroy them itself.
  // DestroyElement also kills their tweens, whose last step would otherwise call Recycle on a
  // destroyed number.
  for (const engine::Ref<ShowHpAnim>& number : showHpAnims)
    OverlayPool<ShowHpAnim>::DestroyElement(number.get(), nullptr);
  showHpAnims.clear();
  hpAnims.DestroyIdle(nullptr);
  hpAnims.DestroyTemplate();
  playerHpSlider.DestroyAll(ResetSlider);
  weakDic.DestroyAll(StopWeak);
  bossNoBodyTipsDic.DestroyAll();
}
