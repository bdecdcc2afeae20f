#pragma once
// Components below a rect transform that cache which canvas, mask or group
// they sit under; told when their object or an ancestor changes parent.

namespace engine {

class CanvasHierarchyListener {
 public:
  virtual ~CanvasHierarchyListener() = default;
  virtual void OnCanvasHierarchyChanged() = 0;
};

}  // namespace engine
