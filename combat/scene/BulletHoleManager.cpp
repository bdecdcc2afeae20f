/*
 * Keeps a pool of decals cloned from one loaded template and hands them out in a circle through
 * curId. Init starts the load and its callback fills bulletHoleList; until then, requests are
 * dropped. When the circle closes, the next hit takes the hole handed out longest ago, even if it
 * still shows.
 */
#include "combat/scene/BulletHoleManager.h"

#include "combat/player/PlayerManager.h"
#include "core/app/GameGlobalData.h"
#include "core/assets/AssetBundleManager.h"
#include "core/ui/UIViewManager.h"
#include "engine/core/Debug.h"

void BulletHoleManager::Init() {
  bulletHoleList.clear();
  curId = 0;
  Game::ABSystem::AssetBundleManager::Instance()->Load(
      path, [this](std::shared_ptr<Game::ABSystem::AssetBundleInfo> info) {
        engine::GameObject* first = info ? info->Instantiate(true) : nullptr;
        if (!first) {
          engine::Debug::LogError("Bullet hole template did not load: " + path);
          return;
        }
        OnTemplateLoaded(first);
      });
}

void BulletHoleManager::OnTemplateLoaded(engine::GameObject* first) {
  engine::Transform* layer = UIViewManager::Instance().GetLayerTran(GameGlobalData::LAYER_85);
  // The template itself is hole 0 and the bound is inclusive, so an initCount of 10 gives 11
  // holes.
  for (int i = 0; i <= initCount; ++i) {
    engine::GameObject* hole = i == 0 ? first : engine::Object::Instantiate(first);
    auto* component = hole->GetComponent<BulletHole>();
    if (!component) {
      engine::Debug::LogError("Bullet hole template " + path + " has no BulletHole");
      engine::Object::Destroy(hole);
      return;
    }
    hole->transform()->SetParent(layer, false);
    hole->transform()->SetLocalPosition(faraway);
    bulletHoleList.emplace_back(component);
  }
}

void BulletHoleManager::GetBulletHole(const engine::Vector3& position, engine::Transform* parent) {
  if (bulletHoleList.empty()) return;
  if (curId >= static_cast<int>(bulletHoleList.size())) curId = 0;
  BulletHole* hole = bulletHoleList[curId].get();
  curId = (curId + 1) % static_cast<int>(bulletHoleList.size());
  // curId has already moved on, so an empty slot costs this one mark and not the following ones.
  if (!hole) return;
  engine::Transform* t = hole->transform();
  t->SetPosition(position);
  t->SetParent(parent, true);
  t->SetLocalScale({1, 1, 1});
  if (PlayerEnity* body = PlayerManager::Instance().playerEnity.get()) {
    engine::Vector3 player = body->transform()->position();
    // Height is dropped so that the hole turns about the vertical axis only. A player straight
    // above or below gives a zero vector, which has no direction to look along.
    engine::Vector3 facing{player.x - position.x, 0, player.z - position.z};
    if (facing != engine::Vector3::zero) t->SetRotation(engine::Quaternion::LookRotation(facing));
  }
  hole->UseBulletHole();
}

void BulletHoleManager::RecyclyBulletHole() {
  for (const auto& hole : bulletHoleList) {
    if (hole) hole->RecycleBulletHole();
  }
}
