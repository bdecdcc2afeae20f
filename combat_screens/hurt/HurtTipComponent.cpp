/*
 * Aims an arrow at an attacker once, when it is shown, and does not follow the enemy afterwards.
 * Show looks the enemy up through HurtTipManager, restarts the fade and places the arrow. The end
 * of the fade, or an enemy that is not found, leads to Recycle, which clears the manager's entry
 * and hides the object.
 */
#include "combat_screens/hurt/HurtTipComponent.h"

#include "combat/scene/CameraManager.h"
#include "combat_screens/hurt/HurtTipManager.h"
#include "core/ui/UIViewManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

void HurtTipComponent::Reflect(engine::Fields& f) { f("img_tip_1", img_tip_1); }

void HurtTipComponent::Awake() { rect_tran = dynamic_cast<engine::RectTransform*>(transform()); }

void HurtTipComponent::OnDestroy() {
  // The fade's completion calls back into this object, so it must not outlive it.
  if (engine::Image* image = img_tip_1.get()) engine::Tweens::Kill(image);
}

void HurtTipComponent::Show(const std::string& strId) {
  instanceId = strId;
  isUse = true;
  if (rect_tran == nullptr) rect_tran = dynamic_cast<engine::RectTransform*>(transform());
  engine::Transform* enemy = HurtTipManager::Instance().FindEnemy(strId);
  if (!enemy) {
    Recycle();
    return;
  }
  if (engine::Image* image = img_tip_1.get()) {
    // An older fade would recycle the arrow too early, and a finished one has left the alpha at 0.
    engine::Tweens::Kill(image);
    engine::Color color = image->color();
    color.a = 1;
    image->SetColor(color);
    engine::Tweens::Fade(image, 0, kFadeTime).SetEase(engine::Ease::Linear).OnComplete([this] { Recycle(); });
  }
  PointAt(*enemy);
}

void HurtTipComponent::PointAt(const engine::Transform& enemy) {
  engine::Camera* camera = CameraManager::Instance().MainCamera.get();
  if (!camera || rect_tran == nullptr) return;
  const UIViewManager& ui = UIViewManager::Instance();
  engine::Vector3 viewport = camera->WorldToViewportPoint(enemy.position());
  // A viewport point of (0.75, 0.5) on a 1000 by 500 interface gives (250, 0), which places the
  // arrow at (200, 0).
  engine::Vector2 d(viewport.x * ui.GetCurWidth() - ui.GetCurWidth() * 0.5f,
                    viewport.y * ui.GetCurHeight() - ui.GetCurHeight() * 0.5f);
  rect_tran->SetAnchoredPosition(d.normalized() * kDistance);
  // At the very centre there is no direction to point in; the arrow keeps its last one.
  if (d.magnitude() > 0) rect_tran->SetUp(engine::Vector3(d.x, d.y, 0));
}

void HurtTipComponent::Recycle() {
  isUse = false;
  HurtTipManager::Instance().RecycleHurtTip(instanceId);
  gameObject()->SetActive(false);
}
