#pragma once

namespace engine {

// Animators, by type name.
void RegisterAnimComponents();

}  // namespace engine
