#include "engine/nav/Navigation.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/nav/NavGraph.h"
#include "engine/nav/NavMeshAgent.h"

namespace engine {
namespace {
// Among the late systems: after animators, before particles and tweens.
constexpr int kNavigationPriority = 200;
}  // namespace

Navigation::Navigation() {
  AddSystem(SystemPhase::Late, kNavigationPriority, "navigation", [this] { Step(); });
}

void Navigation::AddAgent(NavMeshAgent* agent) {
  if (std::find(agents_.begin(), agents_.end(), agent) == agents_.end()) agents_.push_back(agent);
}

void Navigation::RemoveAgent(NavMeshAgent* agent) { std::erase(agents_, agent); }

void Navigation::AddGraph(NavGraph* graph) {
  RemoveGraph(graph);
  graphs_.push_back(graph);
}

void Navigation::RemoveGraph(NavGraph* graph) { std::erase(graphs_, graph); }

std::vector<Vector3> Navigation::FindPath(const Vector3& from, const Vector3& to) const {
  return graphs_.empty() ? std::vector<Vector3>{to} : graphs_.back()->FindPath(from, to);
}

void Navigation::Step() {
  const float dt = Time::deltaTime;
  for (NavMeshAgent* agent : agents_) agent->Advance(dt);  // runs no game code, so the list holds still
}

}  // namespace engine
