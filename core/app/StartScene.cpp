/*
 * Loads the "Loading" scene unless it is already active, which avoids building it twice.
 */
#include "core/app/StartScene.h"

#include "core/app/LoadingScene.h"
#include "engine/core/Scene.h"

void StartScene::Initialize() {
  if (engine::SceneManager::GetActiveScene().name() != LoadingScene::kName) {
    engine::SceneManager::LoadScene(LoadingScene::kName);
  }
}
