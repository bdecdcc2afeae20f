/*
 * Passes each template request to one program-wide loader slot, which Install overwrites.
 */
#include "core/framework/PrefabLoader.h"

#include <utility>

#include "engine/core/Debug.h"

namespace {
// Built on the first call, so installing from another file's static initialiser finds a
// constructed slot.
PrefabLoader::Loader& InstalledLoader() {
  static PrefabLoader::Loader loader;
  return loader;
}
}  // namespace

void PrefabLoader::Install(Loader loader) { InstalledLoader() = std::move(loader); }

void PrefabLoader::Load(const std::string& assetPath, engine::Object* user, Handler handler) {
  const Loader& loader = InstalledLoader();
  if (!loader) {
    engine::Debug::LogError("No prefab loader is installed; cannot load " + assetPath);
    return;
  }
  loader(assetPath, user, std::move(handler));
}
