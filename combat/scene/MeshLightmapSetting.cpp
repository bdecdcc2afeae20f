/*
 * Does all its work once in Start, and only the list entries that have a partner in both other
 * lists reach a renderer.
 */
#include "combat/scene/MeshLightmapSetting.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace {

void MarkStatic(engine::Transform& t) {
  t.gameObject()->SetIsStatic(true);
  for (engine::Transform* child : t.children()) MarkStatic(*child);
}

}  // namespace

void MeshLightmapSetting::Start() {
  MarkStatic(*transform());
  // The shortest list sets the count, so no index runs past an end: lengths 5, 5 and 4 apply 4
  // entries and log the warning.
  std::size_t count = std::min({renders.size(), lightmapIndex.size(), lightmapScaleOffset.size()});
  if (count != renders.size() || count != lightmapIndex.size() || count != lightmapScaleOffset.size()) {
    engine::Debug::LogWarning("MeshLightmapSetting of " + gameObject()->name() +
                              ": the renderer, index and scale-offset lists differ in length; " +
                              std::to_string(count) + " entries are applied");
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (!renders[i]) continue;
    renders[i]->lightmapIndex = lightmapIndex[i];
    renders[i]->lightmapScaleOffset = lightmapScaleOffset[i];
  }
  // Destroys this component only; the object and its renderers stay.
  engine::Object::Destroy(this);
}
