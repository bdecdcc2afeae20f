/*
 * Compares the enemy's viewport x with the screen's edges each frame and calls PointManager only
 * when the state kept in isRendering changes.
 */
#include "combat/scene/PointRendering.h"

#include "combat/enemies/EnemyEnity.h"
#include "combat/scene/CameraManager.h"
#include "combat/scene/PointManager.h"
#include "engine/render/Camera.h"

void PointRendering::Update() {
  const engine::Camera* camera = CameraManager::Instance().MainCamera.get();
  if (!enemy || !camera) return;
  const float x = camera->WorldToViewportPoint(enemy->transform()->position()).x;
  if (_fresh) {
    // Seen as the opposite of where it stands, so this frame acts on it.
    _fresh = false;
    isRendering = x < 0 || x > 1;
  }
  // Between 1 and 1.01 neither branch runs. An enemy that starts at 1.005 therefore counts as seen
  // and gets its marker only once it passes 1.01.
  if (x > 1 + kMargin || x < -kMargin) {
    if (!isRendering) return;
    isRendering = false;
    if (!enemy->IsDeath()) PointManager::Instance().Show(enemy->GetInstanceId());
  } else if (x >= 0 && x <= 1 && !isRendering) {
    isRendering = true;
    PointManager::Instance().Recycle(enemy->GetInstanceId());
  }
}
