/*
 * Runs the layout pass over the controllers that are registered in UiRegistry while enabled. One
 * list sorted by depth serves all four steps, read backwards to gather inputs and forwards to set
 * sizes.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRegistry.h"

namespace engine {
namespace {
int Depth(const LayoutController* c) {
  int depth = 0;
  for (const Transform* t = c->transform()->parent(); t; t = t->parent()) ++depth;
  return depth;
}
}  // namespace

RectTransform* LayoutController::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void LayoutController::OnEnable() { UiRegistry::Get().layoutControllers.Add(this); }

void LayoutController::OnDisable() {
  if (UiRegistry* ui = UiRegistry::Find()) ui->layoutControllers.Remove(this);
}

void LayoutRebuilder::RebuildAll() {
  UiRegistry* ui = UiRegistry::Find();
  if (!ui || ui->layoutControllers.size() == 0) return;
  std::vector<std::pair<int, LayoutController*>> byDepth;
  byDepth.reserve(ui->layoutControllers.size());
  ui->layoutControllers.ForEach([&](LayoutController* c) {
    if (c->rectTransform()) byDepth.emplace_back(Depth(c), c);
  });
  // Compares depths alone, so controllers of equal depth keep the registry's order instead of
  // being ordered by address.
  std::stable_sort(byDepth.begin(), byDepth.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto it = byDepth.rbegin(); it != byDepth.rend(); ++it) it->second->CalculateLayoutInputHorizontal();
  // With a group at depth 1 and a nested one at depth 2, the inputs ran 2 then 1; sizes run 1 then
  // 2, so the nested group divides a width its parent has already set.
  for (auto& [depth, c] : byDepth) c->SetLayoutHorizontal();
  for (auto it = byDepth.rbegin(); it != byDepth.rend(); ++it) it->second->CalculateLayoutInputVertical();
  for (auto& [depth, c] : byDepth) c->SetLayoutVertical();
}

}  // namespace engine
