#pragma once

namespace engine {

// Registers the UI toolkit's components for templates and copies.
void RegisterUiComponents();

}  // namespace engine
