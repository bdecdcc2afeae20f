#pragma once
// The interface elements that float over the battle's scene objects: damage
// numbers, enemy and player hit-point bars, attack warnings, incoming-missile
// markers, the boss's weak-point markers and its no-parts tip. One pool per kind, filled from the templates the enemy list
// hands over while a level loads; the combat code borrows an element keyed by
// the scene object (anchor) it belongs to, the camera's per-frame step places
// every borrowed element over its anchor, and the battle's teardown destroys
// everything (harmless when nothing was ever made).
//
// Placement: the anchor's viewport point of the battle camera times the
// interface size, as the anchored position under `parent`. A damage number
// starts at its hit's point the same way.

#include <functional>
#include <vector>

#include "combat/enemies/BossWeaknessComponent.h"
#include "combat/enemies/MissileBulletTip.h"
#include "combat_screens/overlays/AnchoredOverlays.h"
#include "combat_screens/overlays/HurtWarningType.h"
#include "combat_screens/overlays/OverlayPool.h"
#include "combat_screens/overlays/ShowHpAnim.h"
#include "combat_screens/overlays/ShowHpSlider.h"
#include "combat_screens/overlays/ShowHurtWarning.h"
#include "core/framework/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

class ShowHpManager : public Singleton<ShowHpManager> {
 public:
  static constexpr int kHpAnimCount = 10;
  static constexpr int kEnemySliderCount = 6;
  static constexpr int kWarningCount = 3;
  static constexpr int kMissileBulletTipsCount = 1;
  static constexpr int kPlayerSliderCount = 1;
  static constexpr int kWeakCount = 3;
  static constexpr int kBossNoBodyTipsCount = 1;
  static constexpr float kPlayerSideOffset = 100;
  static constexpr float kPlayerLift = 50;  // above the anchor when the bar is lent
  static constexpr float kPlayerOffsetEase = 5;

  // The battle HUD's overlay parent, before any template arrives.
  void Init(engine::Transform* parent);

  // ---- templates, handed over by the enemy list while the level loads
  void SetEnemyHpCommpent(ShowHpAnim* template_);
  void SetEnemyHpSlider(ShowHpSlider* template_);
  void SetWarnningCommponent(ShowHurtWarning* template_);
  void SetMissileBulletTipsCommponent(MissileBulletTip* template_);
  void SetPlayerHpSlider(ShowHpSlider* template_);
  void SetWeak(BossWeaknessComponent* template_);
  void SetBossNoBodyTips(engine::GameObject* template_);

  // ---- lending and taking back
  void ShowTxtHp(int hp, const engine::Vector3& pos, bool isHead);
  void Recycle(ShowHpAnim* component);
  void ShowSlider(engine::Transform* enemy, int curHp, int maxHp);
  void RecycleSlider(const engine::Transform* enemy);
  void ShowAttackWanning(engine::Transform* enemy, float cdTime, HurtWarningType hurtType);
  void RecycleAttackWarnning(const engine::Transform* enemy);
  // The marker over an incoming missile, counting down its `time` seconds of flight.
  void ShowMissileBulletTips(engine::Transform* missBulletTran, float time);
  void RecycleMissileBulletTips(const engine::Transform* missBulletTran);
  void ShowPlayerSlider(engine::Transform* player, int curHp, int maxHp, bool isNoTime);
  void RecyclePlayerSlider(const engine::Transform* player);
  void ShowWeak(engine::Transform* enemy);
  void RecycleWeak(const engine::Transform* enemy);
  void ShowNoBodyTips(engine::Transform* enemy);
  void RecycleBossNoBodyTips(const engine::Transform* enemy);

  // Where the world point shows, in interface units from the screen's bottom left; false
  // without a battle camera.
  static bool ScreenPoint(const engine::Vector3& world, engine::Vector2& point);

  // Places every lent element over its anchor; the camera calls it after it has moved.
  void Update(float time);
  // Destroys every element, lent or idle, and the templates; `parent` stays.
  void ResetAll();

  // Whether the player bar rides at its shooting height; the player's side answers it.
  std::function<bool()> isUpSlider;

  engine::Ref<engine::Transform> parent;
  OverlayPool<ShowHpAnim> hpAnims;  // idle damage numbers
  std::vector<engine::Ref<ShowHpAnim>> showHpAnims;
  AnchoredOverlays<ShowHpSlider> enemyHpSlider;
  AnchoredOverlays<ShowHurtWarning> enemyHurtWarning;
  AnchoredOverlays<MissileBulletTip> missileBulletTipsDictory;
  engine::Vector3 farawayPos{50000, 50000, 0};
  AnchoredOverlays<ShowHpSlider> playerHpSlider;
  AnchoredOverlays<BossWeaknessComponent> weakDic;
  AnchoredOverlays<engine::RectTransform> bossNoBodyTipsDic;
  float hideHpSliderPos = 50;
  float shootHpSliderPos = 50;
  float curHpSliderPos = 50;

 private:
  friend class Singleton<ShowHpManager>;
  ShowHpManager() = default;

  static void Place(const engine::Transform& anchor, engine::RectTransform* rect);
  void PlacePlayer(const engine::Transform& anchor, engine::RectTransform* rect, float lift) const;
};
