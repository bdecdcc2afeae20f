#include "core/app/MainScene.h"

#include "core/app/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

engine::GameObject* MainScene::BuildObjects() {
  engine::GameObject* gameManager = engine::GameObject::Create("GameManager");
  engine::GameObject* rig = engine::GameObject::Create("UICamAndCanvas", gameManager->transform());
  auto* uiCamera = engine::GameObject::Create("UICamera", rig->transform())->AddComponent<engine::Camera>();
  uiCamera->orthographic = true;
  // Drawn after the battle's cameras, over what they drew; it sees only the interface layer.
  uiCamera->clearFlags = engine::CameraClearFlags::Depth;
  uiCamera->depth = kUiCameraDepth;
  uiCamera->cullingMask = 1 << kUiLayer;
  engine::GameObject* canvas = engine::GameObject::Create("MainCanvas", rig->transform());
  canvas->AddComponent<engine::RectTransform>();
  // The screens sit in front of the interface camera, so a widget's world point is where that
  // camera sees it: the canvas is 10.8 world units wide (the camera's view), whatever the screen.
  auto* main = canvas->AddComponent<engine::Canvas>();
  main->renderMode = engine::RenderMode::ScreenSpaceCamera;
  main->worldCamera = uiCamera;
  canvas->AddComponent<engine::CanvasScaler>();
  return gameManager;
}

void MainScene::Register() {
  engine::SceneManager::RegisterScene(kName, kName, [](engine::Scene) {
    // Built inactive, so the manager wakes with its children in place.
    engine::GameObject* gameManager = BuildObjects();
    gameManager->SetActive(false);
    gameManager->AddComponent<GameManager>();
    gameManager->SetActive(true);
  });
}
