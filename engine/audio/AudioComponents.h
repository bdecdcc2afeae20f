#pragma once

namespace engine {

// Audio sources and the listener, by type name.
void RegisterAudioComponents();

}  // namespace engine
