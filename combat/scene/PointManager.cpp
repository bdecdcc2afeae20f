/*
 * Keeps enemy markers in two places: hidden ones wait in _flyCoinQueue, and used ones sit in
 * noRenderingEnemy under their enemy's id. Show moves a marker from the first to the second, or
 * makes one when the queue runs dry, and Free sends it back. Update places the used ones and makes
 * them visible. A template has to be set before a marker can be made.
 */
#include "combat/scene/PointManager.h"

#include "combat/enemies/EnemyManager.h"
#include "combat/scene/CameraManager.h"
#include "core/framework/KestleExtensions.h"
#include "core/ui/UIViewManager.h"
#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

void PointManager::SetEnemyFllow(engine::GameObject* markerTemplate) {
  // Handing over the same object again must not destroy it, hence the comparison.
  if (rendererComponent && rendererComponent.get() != markerTemplate) {
    engine::Object::Destroy(rendererComponent.get());
  }
  rendererComponent = markerTemplate;
  // A null template leaves _markersMade unset, so the first real one still fills the queue.
  if (_markersMade || !markerTemplate) return;
  _markersMade = true;
  for (int i = 0; i < InitCount; ++i) {
    if (UiPoint* marker = GetTran()) _flyCoinQueue.emplace_back(marker);
  }
}

UiPoint* PointManager::GetTran() {
  if (!rendererComponent) {
    engine::Debug::LogError("Off-screen marker requested before the marker template has loaded");
    return nullptr;
  }
  engine::GameObject* copy = engine::Object::Instantiate(rendererComponent.get(), parent.get());
  auto* marker = copy->GetComponent<UiPoint>();
  if (!marker) {
    engine::Debug::LogError("The marker template " + rendererComponent->name() + " has no UiPoint");
    engine::Object::Destroy(copy);
    return nullptr;
  }
  KestleExtensions::SetTransformOrigin(copy->transform());
  copy->SetActive(false);
  return marker;
}

void PointManager::Show(const std::string& enemyId) {
  if (noRenderingEnemy.contains(enemyId)) return;
  UiPoint* marker = nullptr;
  // Entries that have become null are dropped on the way to the first usable marker.
  while (!marker && !_flyCoinQueue.empty()) {
    marker = _flyCoinQueue.front().get();
    _flyCoinQueue.pop_front();
  }
  if (!marker) marker = GetTran();
  if (marker) noRenderingEnemy.emplace(enemyId, marker);
}

void PointManager::Free(UiPoint* marker) {
  if (!marker) return;
  marker->gameObject()->SetActive(false);
  _flyCoinQueue.emplace_back(marker);
}

void PointManager::Recycle(const std::string& enemyId) {
  auto found = noRenderingEnemy.find(enemyId);
  if (found == noRenderingEnemy.end()) return;
  Free(found->second.get());
  noRenderingEnemy.erase(found);
}

void PointManager::Update(float /*time*/) {
  for (auto it = noRenderingEnemy.begin(); it != noRenderingEnemy.end(); ++it) {
    UiPoint* marker = it->second.get();
    const engine::Transform* enemy = EnemyManager::Instance().GetEnemyTran(it->first);
    if (!enemy || !marker) {
      Free(marker);
      noRenderingEnemy.erase(it);
      // The erase has invalidated the iterator, so the loop cannot go on; the remaining markers
      // are placed next frame.
      return;
    }
    Place(*marker, *enemy);
    if (!marker->gameObject()->activeSelf()) marker->gameObject()->SetActive(true);
  }
}

void PointManager::Place(UiPoint& marker, const engine::Transform& enemy) const {
  const engine::Camera* camera = CameraManager::Instance().MainCamera.get();
  if (!camera) return;
  const engine::Vector3 viewport = camera->WorldToViewportPoint(enemy.position());
  const engine::Vector2 v(viewport.x, viewport.y);
  // The arrow runs from (0, 0.3) in viewport units to the enemy: one at (1.2, 0.8) gives (1.2,
  // 0.5).
  marker.SetDir(v - engine::Vector2(0, kArrowPivotY));
  const UIViewManager& views = UIViewManager::Instance();
  const float width = views.curDevWidth();
  const float height = views.GetCurHeight();
  // Coordinates count from the screen's centre. With a width of 1000, x is 400 on the right and
  // -400 on the left; with a height of 800, a viewport y of 0.75 gives 600 - 400 = 200.
  const float x = v.x > 0 ? width * 0.5f - kEdgeInset : -width * 0.5f + kEdgeInset;
  const float y = v.y * height - height * 0.5f;
  engine::RectTransform* rect = marker.rect ? marker.rect.get() : marker.GetComponent<engine::RectTransform>();
  if (rect) rect->SetAnchoredPosition({x, y});
}

// _markersMade stays set, so the next battle's template reuses the queued markers rather than
// making six more.
void PointManager::ResetAll() {
  for (const auto& [enemyId, marker] : noRenderingEnemy) Free(marker.get());
  noRenderingEnemy.clear();
  if (rendererComponent) engine::Object::Destroy(rendererComponent.get());
  rendererComponent = nullptr;
}
