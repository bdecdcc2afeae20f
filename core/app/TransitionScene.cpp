/*
 * Registers a scene whose builder creates nothing, so loading it adds no objects.
 */
#include "core/app/TransitionScene.h"

#include "engine/core/Scene.h"

void TransitionScene::Register() {
  engine::SceneManager::RegisterScene(kName, kName, [](engine::Scene) {});
}
