/*
 * Finds ways over a graph of points and links, and enters the graph with Navigation while the
 * component is enabled. FindPath projects both ends onto their nearest links, adds those two
 * landing points as extra nodes, runs Dijkstra and walks the predecessors back into a list of
 * corners. Broken links are logged on enabling and skipped in every search, so the rest of the
 * graph stays usable. Nodes are flattened to height 0, and of the corners only the destination
 * keeps its own height.
 */
#include "engine/nav/NavGraph.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/ShapeGeometry.h"

namespace engine {
namespace {
Vector3 Flat(const Vector3& v) { return {v.x, 0, v.z}; }
float FlatDistance(const Vector3& a, const Vector3& b) { return Flat(a - b).magnitude(); }

// The nearest point of any link to `p`, on the ground plane.
struct Landing {
  // Stays -1 when the graph has no valid link to land on.
  int link = -1;
  Vector3 point;
};

// Differs from -1, which marks the start node in the same array.
constexpr int kUnreached = -2;

// Dijkstra's shortest ways from `start`: for each node the one before it on
// its way (-1 for the start), or kUnreached.
std::vector<int> ShortestWays(const std::vector<Vector3>& node, const std::vector<std::vector<int>>& next, int start) {
  const int count = static_cast<int>(node.size());
  std::vector<float> distance(count, std::numeric_limits<float>::infinity());
  std::vector<int> previous(count, kUnreached);
  std::vector<bool> done(count, false);
  distance[start] = 0;
  previous[start] = -1;
  while (true) {
    int u = -1;
    // Picks the nearest reached node not yet done by a plain scan, so the whole search takes time
    // quadratic in the node count.
    for (int i = 0; i < count; ++i) {
      if (!done[i] && previous[i] != kUnreached && (u < 0 || distance[i] < distance[u])) u = i;
    }
    if (u < 0) return previous;
    done[u] = true;
    for (int v : next[u]) {
      float through = distance[u] + FlatDistance(node[u], node[v]);
      // The strict comparison keeps the first of equally long ways and never rewires a finished
      // node, since lengths are not negative.
      if (through < distance[v]) distance[v] = through, previous[v] = u;
    }
  }
}

// Drops corners that add no way: the start itself, or one on the last (the
// later wins, so the destination stays exact).
std::vector<Vector3> WithoutEmptyLegs(const std::vector<Vector3>& corners, const Vector3& from) {
  // `corners` must not be empty. From (0,0), the corners (0,0), (5,0), (5,0) leave just the last
  // (5,0): the first adds no way and the third replaces the second.
  std::vector<Vector3> path;
  for (const Vector3& corner : corners) {
    if (FlatDistance(corner, path.empty() ? from : path.back()) > 1e-4f) {
      path.push_back(corner);
    } else if (!path.empty()) {
      path.back() = corner;
    }
  }
  // With every corner on `from` nothing was kept; callers still get one corner to arrive at.
  if (path.empty()) path.push_back(corners.back());
  return path;
}
}  // namespace

void NavGraph::Reflect(Fields& fields) {
  fields("points", points);
  fields("links", links);
}

void NavGraph::OnEnable() {
  // Runs even without an engine, so bad data is reported wherever the component is enabled.
  ReportBadLinks();
  if (Engine::Exists()) Navigation::Get().AddGraph(this);
}

void NavGraph::OnDisable() {
  if (Navigation* navigation = Navigation::IfExists()) navigation->RemoveGraph(this);
}

// `link` must be below linkCount(); link 1 reads links[2] and links[3]. A link from a point to
// itself counts as invalid.
bool NavGraph::ValidLink(int link) const {
  const int count = static_cast<int>(points.size());
  const int a = links[2 * link], b = links[2 * link + 1];
  return a >= 0 && b >= 0 && a < count && b < count && a != b;
}

void NavGraph::ReportBadLinks() const {
  // With 5 indices linkCount() is 2, and the index at position 4 is never read.
  if (links.size() % 2 != 0) {
    Debug::LogError("NavGraph of '" + name() + "': " + std::to_string(links.size()) +
                    " link indices are not whole pairs; the last is ignored");
  }
  for (int i = 0; i < linkCount(); ++i) {
    if (ValidLink(i)) continue;
    Debug::LogError("NavGraph of '" + name() + "': link " + std::to_string(i) + " joins points " +
                    std::to_string(links[2 * i]) + " and " + std::to_string(links[2 * i + 1]) + " of " +
                    std::to_string(points.size()) + "; it is ignored");
  }
}

std::vector<Vector3> NavGraph::FindPath(const Vector3& from, const Vector3& to) const {
  std::vector<Vector3> node;
  node.reserve(points.size() + 2);
  // Transformed anew for each search, so the graph follows its object when that moves. Node
  // numbers equal point indices, which lets `links` index `node` directly.
  for (const Vector3& p : points) node.push_back(Flat(transform()->TransformPoint(p)));
  auto land = [&](const Vector3& p) {
    Landing best;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int i = 0; i < linkCount(); ++i) {
      if (!ValidLink(i)) continue;
      Vector3 q = ClosestPointOnSegment(Flat(p), node[links[2 * i]], node[links[2 * i + 1]]);
      float d = FlatDistance(p, q);
      // On a tie the link listed first wins, for example at a point shared by two links.
      if (d < bestDistance) bestDistance = d, best = {i, q};
    }
    return best;
  };
  const Landing entry = land(from), exit = land(to);
  // Both searches scan the same links, so without an entry there is no exit either, and the way is
  // a straight line.
  if (entry.link < 0) return {to};

  // The entry and exit are nodes of their own, on their links.
  const int entryNode = static_cast<int>(node.size()), exitNode = entryNode + 1;
  node.push_back(entry.point);
  node.push_back(exit.point);
  std::vector<std::vector<int>> next(node.size());
  auto join = [&](int a, int b) {
    next[a].push_back(b);
    next[b].push_back(a);
  };
  for (int i = 0; i < linkCount(); ++i) {
    if (ValidLink(i)) join(links[2 * i], links[2 * i + 1]);
  }
  // Ties each landing point to both ends of its link, so the search may leave it in either
  // direction.
  for (auto [landing, id] : {std::pair(entry, entryNode), std::pair(exit, exitNode)}) {
    join(id, links[2 * landing.link]);
    join(id, links[2 * landing.link + 1]);
  }
  // On a shared link from x = 0 to 10, entering at 4 and leaving at 6, the way is 2 long; without
  // this join it would run through an end and take 10.
  if (entry.link == exit.link) join(entryNode, exitNode);

  const std::vector<int> previous = ShortestWays(node, next, entryNode);
  const bool reached = previous[exitNode] != kUnreached;
  int last = exitNode;
  if (!reached) {
    last = entryNode;
    // The exit lies on a part of the graph not connected to the entry. The reachable node nearest
    // `to` is taken instead, which can be the entry itself.
    for (int i = 0; i < static_cast<int>(node.size()); ++i) {
      if (previous[i] != kUnreached && FlatDistance(node[i], to) < FlatDistance(node[last], to)) last = i;
    }
  }
  std::vector<Vector3> corners;
  // The predecessors lead from the end back to the entry, hence the reversal below.
  for (int i = last; i != entryNode; i = previous[i]) corners.push_back(node[i]);
  corners.push_back(node[entryNode]);
  std::reverse(corners.begin(), corners.end());
  // When `to` lies on its link, the exit point is the same spot at height 0, and WithoutEmptyLegs
  // replaces it with `to`.
  if (reached) corners.push_back(to);
  return WithoutEmptyLegs(corners, from);
}

}  // namespace engine
