#pragma once
// A fading ribbon left behind a moving object (a tracer's trail). Headless
// it keeps its settings; `emitting` says whether it lays down new trail.

#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
 public:
  bool emitting = true;
  float time = 5;  // seconds a point of the trail lives
  float startWidth = 1, endWidth = 1;

  void Reflect(Fields& fields) override;
};

}  // namespace engine
