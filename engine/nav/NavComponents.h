#pragma once
// Registers the navigation components by type name, for templates.

namespace engine {

void RegisterNavComponents();

}  // namespace engine
