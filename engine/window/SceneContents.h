#pragma once
// What one frame draws and plays, gathered by a walk over every loaded scene
// and the objects kept across loads: the enabled cameras (in the order they
// draw), renderers, projectors and audio sources of active objects. The
// lists keep their storage from frame to frame.

#include <vector>

namespace engine {

class AudioSource;
class Camera;
class Engine;
class GameObject;
class Projector;
class Renderer;

struct SceneContents {
  std::vector<Camera*> cameras;  // those drawing into textures first, then by depth
  std::vector<Renderer*> renderers;
  std::vector<Projector*> projectors;
  std::vector<AudioSource*> audioSources;

  void Gather(Engine& engine);

 private:
  void Visit(GameObject* root);
  std::vector<GameObject*> stack_;
};

}  // namespace engine
