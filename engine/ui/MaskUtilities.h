#pragma once
// How masks nest: the stencil depth of an object and the canvas that
// bounds it.

namespace engine {

class Component;
class Transform;

struct MaskUtilities {
  // Active masks on the ancestors of `t` (not `t` itself), up to and including `stopAfter`.
  static int GetStencilDepth(const Transform* t, const Transform* stopAfter);
  // The nearest canvas above `t` that sorts on its own, else the root canvas.
  static Transform* FindRootSortOverrideCanvas(const Transform* t);
  // Every maskable graphic below `mask`'s object recomputes its stencil.
  static void NotifyStencilStateChanged(const Component& mask);
};

}  // namespace engine
