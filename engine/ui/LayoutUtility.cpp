/*
 * Merges what the layout inputs on one object ask for into a single size per axis. Property makes
 * the choice for the three size queries, which differ in the getter they pass.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutInput.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// The largest value among the highest-priority inputs that have an opinion (>= 0).
template <class Get>
float Property(const RectTransform& rect, float fallback, Get&& get) {
  int bestPriority = INT_MIN;
  float best = fallback;
  for (const auto& c : rect.gameObject()->components()) {
    auto* input = dynamic_cast<const LayoutInput*>(c.get());
    if (!input || !c->IsEnabledSelf()) continue;
    float value = get(*input);
    // Skipped before priorities are compared, so a LayoutElement of priority 1 left at -1 does not
    // hide an input of priority 0.
    if (value < 0) continue;
    int priority = input->layoutPriority();
    if (priority > bestPriority) {
      bestPriority = priority;
      best = value;
    } else if (priority == bestPriority) {
      best = std::max(best, value);
    }
  }
  return best;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
  return Property(rect, 0, [axis](const LayoutInput& in) { return axis == 0 ? in.minWidth() : in.minHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
  float preferred = Property(rect, 0, [axis](const LayoutInput& in) {
    // An input with only its minimum set, say 80 with a preferred size of -1, has an opinion of 80
    // here too.
    return axis == 0 ? std::max(in.minWidth(), in.preferredWidth()) : std::max(in.minHeight(), in.preferredHeight());
  });
  // The minimum may come from another input: a preferred 50 at high priority and a minimum of 70
  // at a lower one give 70.
  return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
  return Property(rect, 0,
                  [axis](const LayoutInput& in) { return axis == 0 ? in.flexibleWidth() : in.flexibleHeight(); });
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
  for (LayoutElement* e : rect.gameObject()->GetComponents<LayoutElement>()) {
    if (e->enabled() && e->ignoreLayout) return true;
  }
  return false;
}

}  // namespace engine
