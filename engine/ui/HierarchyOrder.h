#pragma once
// Draw order of objects: scene roots in order, each object before its
// children, children in sibling order. Later in the order is drawn on top.

namespace engine {

class Transform;

struct HierarchyOrder {
  // Negative when `a` comes before `b`, positive after, 0 for the same object.
  static int Compare(const Transform* a, const Transform* b);
};

}  // namespace engine
