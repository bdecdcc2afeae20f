#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
std::vector<LayoutController*> g_controllers;

int Depth(const LayoutController* c) {
  int depth = 0;
  for (const Transform* t = c->transform()->parent(); t; t = t->parent()) ++depth;
  return depth;
}
}  // namespace

RectTransform* LayoutController::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void LayoutController::OnEnable() { g_controllers.push_back(this); }
void LayoutController::OnDisable() { std::erase(g_controllers, this); }

void LayoutRebuilder::RebuildAll() {
  if (g_controllers.empty()) return;
  std::vector<std::pair<int, LayoutController*>> byDepth;
  byDepth.reserve(g_controllers.size());
  for (LayoutController* c : g_controllers) {
    if (c->rectTransform()) byDepth.emplace_back(Depth(c), c);
  }
  std::stable_sort(byDepth.begin(), byDepth.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto it = byDepth.rbegin(); it != byDepth.rend(); ++it) it->second->CalculateLayoutInputHorizontal();
  for (auto& [depth, c] : byDepth) c->SetLayoutHorizontal();
  for (auto it = byDepth.rbegin(); it != byDepth.rend(); ++it) it->second->CalculateLayoutInputVertical();
  for (auto& [depth, c] : byDepth) c->SetLayoutVertical();
}

}  // namespace engine
