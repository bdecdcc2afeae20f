/*
 * Enters NavMeshAgent and NavGraph in ComponentRegistry; the strings are the type names templates
 * must spell.
 */
#include "engine/nav/NavComponents.h"

#include "engine/core/Registry.h"
#include "engine/nav/NavGraph.h"
#include "engine/nav/NavMeshAgent.h"

namespace engine {

void RegisterNavComponents() {
  ComponentRegistry::Register<NavMeshAgent>("NavMeshAgent");
  ComponentRegistry::Register<NavGraph>("NavGraph");
}

}  // namespace engine
