#include "engine/ui/HierarchyOrder.h"

#include <vector>

#include "engine/core/Transform.h"

namespace engine {
namespace {
std::vector<const Transform*> PathFromRoot(const Transform* t) {
  std::vector<const Transform*> path;
  for (; t; t = t->parent()) path.push_back(t);
  return {path.rbegin(), path.rend()};
}
}  // namespace

int HierarchyOrder::Compare(const Transform* a, const Transform* b) {
  if (a == b) return 0;
  std::vector<const Transform*> pa = PathFromRoot(a), pb = PathFromRoot(b);
  std::size_t i = 0;
  while (i < pa.size() && i < pb.size() && pa[i] == pb[i]) ++i;
  if (i == pa.size()) return -1;  // `a` is an ancestor of `b`
  if (i == pb.size()) return 1;
  return pa[i]->GetSiblingIndex() < pb[i]->GetSiblingIndex() ? -1 : 1;
}

}  // namespace engine
