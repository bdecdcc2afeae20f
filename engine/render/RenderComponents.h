#pragma once

namespace engine {

// Cameras, renderers, particle systems and projectors, by type name.
void RegisterRenderComponents();

}  // namespace engine
