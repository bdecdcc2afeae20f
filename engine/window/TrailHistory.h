#pragma once
// The points trail renderers leave behind. The engine keeps only a trail's
// settings, so the window records, once a frame, where each trail's object
// is while it emits, and forgets a point `time` seconds of game time after it
// was laid. A trail not drawn this frame (disabled, or gone back to its pool)
// is forgotten whole, so a reused bullet starts a fresh one.

#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Renderer;
class TrailRenderer;

class TrailHistory {
 public:
  struct Point {
    Vector3 position;  // world
    float laid;        // game seconds (Time::time)
  };

  // The trails among this frame's renderers, at game time `now`.
  void Record(const std::vector<Renderer*>& renderers, float now);
  // The trail's points, oldest first; null when it has none.
  const std::vector<Point>* Find(const TrailRenderer& trail) const;

 private:
  struct Trail {
    std::vector<Point> points;
    long seen = 0;
  };
  std::unordered_map<int, Trail> trails_;  // by the renderer's instance id
  long frame_ = 0;
};

}  // namespace engine
