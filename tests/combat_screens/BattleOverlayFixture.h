#pragma once
// The screen registry over the built package plus a battle camera at the
// origin looking along +z, registered as CameraManager.MainCamera, and an
// overlay parent under the main canvas. Templates load from the package as
// the enemy list would hand them over: live, inactive copies.

#include <memory>
#include <string>

#include "combat/scene/CameraManager.h"
#include "core/assets/AssetBundleManager.h"
#include "core/ui/UIViewManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "support/ScreenFixture.h"

namespace screens::testing {

class BattleOverlayFixture : public ScreenFixture {
 public:
  static constexpr float kDepth = 10;  // of every anchor in front of the camera

  BattleOverlayFixture() {
    camera = engine::GameObject::Create("BattleCamera")->AddComponent<engine::Camera>();
    camera->SetAspect(1080.0f / 1920.0f);
    CameraManager::Instance().MainCamera = camera;
    engine::GameObject* holder = engine::GameObject::Create("tran_hpParent", mainCanvas->transform());
    overlayParent = holder->AddComponent<engine::RectTransform>();
  }

  // A live, inactive copy of the template at `path`; null when it did not load.
  engine::GameObject* LoadTemplate(const std::string& path) {
    engine::GameObject* copy = nullptr;
    bool done = false;
    Game::ABSystem::AssetBundleManager::Instance()->Load(path,
                                                         [&](std::shared_ptr<Game::ABSystem::AssetBundleInfo> info) {
                                                           copy = info ? info->Instantiate(false) : nullptr;
                                                           done = true;
                                                         });
    EXPECT_TRUE(RunUntil([&] { return done; })) << path << " never arrived";
    EXPECT_NE(copy, nullptr) << path;
    return copy;
  }
  template <class T>
  T* LoadComponent(const std::string& path) {
    engine::GameObject* copy = LoadTemplate(path);
    T* component = copy ? copy->GetComponent<T>() : nullptr;
    EXPECT_NE(component, nullptr) << path;
    return component;
  }

  // A scene object `viewportX` across the screen (0 left, 1 right) and `viewportY` up it.
  engine::Transform* Anchor(float viewportX, float viewportY, const std::string& name = "anchor") {
    engine::Transform* t = engine::GameObject::Create(name)->transform();
    t->SetPosition(camera->ViewportToWorldPoint(engine::Vector3(viewportX, viewportY, kDepth)));
    return t;
  }
  // The anchored position the overlays use for a viewport point.
  static engine::Vector2 UiPoint(float viewportX, float viewportY) {
    const UIViewManager& ui = UIViewManager::Instance();
    return engine::Vector2(viewportX * ui.GetCurWidth(), viewportY * ui.GetCurHeight());
  }

  engine::Camera* camera = nullptr;
  engine::RectTransform* overlayParent = nullptr;
};

}  // namespace screens::testing
