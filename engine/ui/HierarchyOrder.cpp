#include "engine/ui/HierarchyOrder.h"

#include "engine/core/Transform.h"

namespace engine {
namespace {
int Depth(const Transform* t) {
  int depth = 0;
  for (t = t->parent(); t; t = t->parent()) ++depth;
  return depth;
}
}  // namespace

int HierarchyOrder::Compare(const Transform* a, const Transform* b) {
  if (a == b) return 0;
  // Climb to the same depth, then to the children of the common ancestor (or to two roots).
  const Transform *x = a, *y = b;
  int da = Depth(a), db = Depth(b);
  for (; da > db; --da) x = x->parent();
  if (x == b) return 1;  // `b` is an ancestor of `a`
  for (; db > da; --db) y = y->parent();
  if (y == a) return -1;
  while (x->parent() != y->parent()) {
    x = x->parent();
    y = y->parent();
  }
  return x->GetSiblingIndex() < y->GetSiblingIndex() ? -1 : 1;
}

}  // namespace engine
