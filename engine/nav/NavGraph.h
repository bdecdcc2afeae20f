#pragma once
// The walkable ways of a level, as points joined by links that can be walked
// both ways. A path onto the graph leaves from its start to the nearest point
// of a link, follows the shortest way along the links and leaves them at the
// point nearest the destination. Distances are measured on the ground plane
// (heights are ignored). With no graph enabled, agents walk straight.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class NavGraph : public Behaviour {
 public:
  std::vector<Vector3> points;  // in this object's space
  std::vector<int> links;       // pairs of indices into `points`: a0, b0, a1, b1, ...

  // The corners from `from` to `to`, `to` last. When no way along the graph
  // reaches `to`'s nearest link, the path ends at the reachable point nearest `to`.
  std::vector<Vector3> FindPath(const Vector3& from, const Vector3& to) const;

  void Reflect(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  int linkCount() const { return static_cast<int>(links.size() / 2); }
  bool ValidLink(int link) const;
  void ReportBadLinks() const;
};

}  // namespace engine
