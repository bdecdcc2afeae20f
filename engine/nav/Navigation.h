#pragma once
// The current engine's navigation: its agents, moved once a frame after the
// coroutines, and the level's walkable graph. Internal to engine/nav.

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/PerEngine.h"

namespace engine {

class NavMeshAgent;
class NavGraph;

class Navigation : public PerEngine<Navigation> {
 public:
  Navigation();

  void AddAgent(NavMeshAgent* agent);
  void RemoveAgent(NavMeshAgent* agent);
  // The most recently enabled graph is the one paths follow.
  void AddGraph(NavGraph* graph);
  void RemoveGraph(NavGraph* graph);

  std::vector<Vector3> FindPath(const Vector3& from, const Vector3& to) const;

 private:
  void Step();

  std::vector<NavMeshAgent*> agents_;
  std::vector<NavGraph*> graphs_;
};

}  // namespace engine
