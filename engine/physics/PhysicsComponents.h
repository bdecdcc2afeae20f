#pragma once
// Registers the physics components by type name, for templates.

namespace engine {

void RegisterPhysicsComponents();

}  // namespace engine
