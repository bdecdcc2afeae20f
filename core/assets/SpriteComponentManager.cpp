/*
 * Requests each sprite template from the bundle manager; the answer hangs the instantiated table
 * under a canvas layer, indexes it and counts it. The answer that brings the count to the number
 * of names sends the finish notification. GetSprite passes look-ups on to the table stored last.
 */
#include "core/assets/SpriteComponentManager.h"

#include "core/app/GameGlobalData.h"
#include "core/assets/AssetBundleManager.h"
#include "core/framework/TextFormat.h"
#include "core/mvc/ApplicationFacade.h"
#include "core/ui/UIViewManager.h"
#include "engine/core/Debug.h"

void SpriteComponentManager::Init() {
  for (const std::string& name : strName) {
    const std::string path = FillFirst(spritePath, name);
    Game::ABSystem::AssetBundleManager::Instance()->Load(
        path, [this, path](std::shared_ptr<Game::ABSystem::AssetBundleInfo> info) {
          engine::GameObject* table = info ? info->Instantiate(true) : nullptr;
          auto* component = table ? table->GetComponent<SpriteResComponent>() : nullptr;
          if (!component) {
            engine::Debug::LogError("Sprite table did not load: " + path);
            return;
          }
          table->transform()->SetParent(UIViewManager::Instance().GetLayerTran(GameGlobalData::LAYER_70), false);
          spriteResComponent = component;
          // The look-ups are built before the notification below, since its receivers may ask for
          // sprites at once.
          component->Init();
          // A failed template has returned above, so it leaves the count short.
          if (++_loaded == static_cast<int>(strName.size())) LoadSpriteFinish();
        });
  }
}

void SpriteComponentManager::LoadSpriteFinish() {
  ApplicationFacade::Instance().SendNotification("LOAD_SPRITECOMPONENT_FINISH");
}

std::shared_ptr<engine::Sprite> SpriteComponentManager::GetSprite(const std::string& name) const {
  if (!spriteResComponent) {
    engine::Debug::LogError("Sprite key is null:" + name + " (the sprite table has not loaded)");
    return nullptr;
  }
  return spriteResComponent->GetSprite(name);
}
