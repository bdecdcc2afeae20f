/*
 * Both static queries walk from a transform to the top of its hierarchy and fold the enabled
 * groups they meet into one answer, computed afresh on each call.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {
// Calls `visit` for each enabled group from `t` upwards until one ignores its parents.
template <class F>
void ForEachGroup(const Transform* t, F&& visit) {
  for (; t; t = t->parent()) {
    // Stopping waits until the whole object is done, so a second group beside one that ignores its
    // parents still counts. A disabled group neither counts nor stops the walk.
    bool stop = false;
    for (const auto& c : t->gameObject()->components()) {
      auto* g = dynamic_cast<CanvasGroup*>(c.get());
      if (!g || !g->enabled()) continue;
      visit(*g);
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) return;
  }
}
}  // namespace

float CanvasGroup::InheritedAlpha(const Transform* t) {
  // Groups of 0.5 and 0.5 give 0.25, and no group at all gives 1.
  float a = 1;
  ForEachGroup(t, [&](const CanvasGroup& g) { a *= g.alpha(); });
  return a;
}

bool CanvasGroup::AllowsInteraction(const Transform* t) {
  bool allowed = true;
  ForEachGroup(t, [&](const CanvasGroup& g) { allowed = allowed && g.interactable; });
  return allowed;
}

void CanvasGroup::Reflect(Fields& f) {
  f("alpha", alpha_);
  f("interactable", interactable);
  f("blocksRaycasts", blocksRaycasts);
  f("ignoreParentGroups", ignoreParentGroups);
}

}  // namespace engine
