/*
 * Turns a screen point into the graphics under it on the canvas of the same object, and keeps this
 * raycaster listed in UiRegistry while it is enabled.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRegistry.h"

namespace engine {
Canvas* GraphicRaycaster::canvas() const {
  Canvas* c = GetComponent<Canvas>();
  return c && c->isActiveAndEnabled() ? c : nullptr;
}

void GraphicRaycaster::Raycast(const Vector2& screenPoint, std::vector<Graphic*>& hits) const {
  Canvas* c = canvas();
  if (!c) return;
  Camera* camera = c->eventCamera();
  Vector3 viewDirection = camera ? camera->transform()->forward() : Vector3::forward;
  for (Graphic* g : c->graphics()) {
    if (!g->raycastTarget() || !g->ContainsScreenPoint(screenPoint)) continue;
    // With the view along +z, a graphic turned 180 degrees about y gives -1 and is skipped, while
    // one turned 60 degrees gives 0.5 and stays. Edge-on (0) is skipped too. The filter walk comes
    // last, for graphics that passed these tests.
    if (ignoreReversedGraphics && Vector3::Dot(viewDirection, g->transform()->rotation() * Vector3::forward) <= 0) {
      continue;
    }
    if (g->Raycast(screenPoint)) hits.push_back(g);
  }
}

void GraphicRaycaster::OnEnable() { UiRegistry::Get().raycasters.Add(this); }

void GraphicRaycaster::OnDisable() {
  if (UiRegistry* ui = UiRegistry::Find()) ui->raycasters.Remove(this);
}

void GraphicRaycaster::Reflect(Fields& f) { f("ignoreReversedGraphics", ignoreReversedGraphics); }

}  // namespace engine
