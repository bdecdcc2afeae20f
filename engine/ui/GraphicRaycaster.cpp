#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {
std::vector<GraphicRaycaster*> g_raycasters;
}  // namespace

const std::vector<GraphicRaycaster*>& GraphicRaycaster::enabledRaycasters() { return g_raycasters; }

Canvas* GraphicRaycaster::canvas() const {
  Canvas* c = GetComponent<Canvas>();
  return c && c->isActiveAndEnabled() ? c : nullptr;
}

void GraphicRaycaster::Raycast(const Vector2& screenPoint, std::vector<Graphic*>& hits) const {
  Canvas* c = canvas();
  if (!c) return;
  for (Graphic* g : c->graphics()) {
    if (!g->raycastTarget() || !g->ContainsScreenPoint(screenPoint)) continue;
    if (ignoreReversedGraphics && (g->transform()->rotation() * Vector3::forward).z <= 0) continue;
    if (g->Raycast(screenPoint)) hits.push_back(g);
  }
}

void GraphicRaycaster::OnEnable() {
  g_raycasters.push_back(this);
  EventSystem::current();  // pointer events need one
}

void GraphicRaycaster::OnDisable() { std::erase(g_raycasters, this); }

void GraphicRaycaster::Reflect(Fields& f) { f("ignoreReversedGraphics", ignoreReversedGraphics); }

}  // namespace engine
