/*
 * Keeps a list of timed points per trail renderer, oldest first because new ones are appended.
 * Record stamps each trail it meets with the frame number and drops those with an older stamp, so
 * it must run once a frame with the full list. A pointer from Find is good until the next Record.
 */
#include "engine/window/TrailHistory.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

void TrailHistory::Record(const std::vector<Renderer*>& renderers, float now) {
  ++frame_;
  for (const Renderer* renderer : renderers) {
    const auto* trail = dynamic_cast<const TrailRenderer*>(renderer);
    if (!trail) continue;
    Trail& t = trails_[trail->GetInstanceID()];
    t.seen = frame_;
    std::erase_if(t.points, [&](const Point& p) { return now - p.laid > trail->time; });
    const Vector3 at = trail->transform()->position();
    // The limit is squared: a move of 0.0001 units or less lays no new point.
    if (trail->emitting && (t.points.empty() || (t.points.back().position - at).sqrMagnitude() > 1e-8f)) {
      t.points.push_back({at, now});
    }
  }
  std::erase_if(trails_, [this](const auto& entry) { return entry.second.seen != frame_; });
}

const std::vector<TrailHistory::Point>* TrailHistory::Find(const TrailRenderer& trail) const {
  const auto it = trails_.find(trail.GetInstanceID());
  return it == trails_.end() || it->second.points.empty() ? nullptr : &it->second.points;
}

}  // namespace engine
