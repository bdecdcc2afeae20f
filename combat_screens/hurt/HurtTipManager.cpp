/*
 * Keeps a pool of arrows and a record of which enemy each visible one stands for. The loaded
 * template is the source of every copy, and CreateObj supplies the parent the copies go under.
 * ShowHurtTip takes an idle arrow, lets it aim itself and records it; the arrow later calls
 * RecycleHurtTip to clear that record.
 */
#include "combat_screens/hurt/HurtTipManager.h"

#include "combat/enemies/EnemyManager.h"
#include "core/app/GameGlobalData.h"
#include "core/assets/AssetBundleManager.h"
#include "core/ui/UIViewManager.h"
#include "engine/core/Debug.h"

void HurtTipManager::Init() {
  Game::ABSystem::AssetBundleManager::Instance()->Load(path,
                                                       [this](std::shared_ptr<Game::ABSystem::AssetBundleInfo> info) {
                                                         // Kept inactive: the template itself is never shown.
                                                         OnTemplateLoaded(info ? info->Instantiate(false) : nullptr);
                                                       });
}

void HurtTipManager::OnTemplateLoaded(engine::GameObject* copy) {
  HurtTipComponent* component = copy ? copy->GetComponent<HurtTipComponent>() : nullptr;
  // After a failed load the template stays unset, so later requests log an error and show no
  // arrow.
  if (!component) {
    engine::Debug::LogError("Hurt arrow template did not load: " + path);
    return;
  }
  copy->transform()->SetParent(UIViewManager::Instance().GetLayerTran(GameGlobalData::LAYER_UI_60), false);
  hurtTipComponent = component;
}

void HurtTipManager::CreateObj(engine::Transform* parent_) {
  parent = parent_;
  // Before the template is in, the arrows are made as they are needed.
  if (!hurtTipComponent) return;
  for (int i = 0; i < initCount; ++i) {
    if (HurtTipComponent* arrow = CreateComponentObj()) list.emplace_back(arrow);
  }
}

HurtTipComponent* HurtTipManager::CreateComponentObj() {
  HurtTipComponent* templ = hurtTipComponent.get();
  if (!templ) {
    engine::Debug::LogError("No hurt arrow made: its template has not loaded");
    return nullptr;
  }
  engine::GameObject* copy = engine::Object::Instantiate(templ->gameObject(), parent.get());
  engine::Transform* t = copy->transform();
  t->SetLocalPosition(engine::Vector3::zero);
  t->SetLocalScale(engine::Vector3::one);
  t->SetLocalRotation(engine::Quaternion::identity);
  return copy->GetComponent<HurtTipComponent>();
}

HurtTipComponent* HurtTipManager::GetHurtTipComponent() {
  // References to destroyed arrows read as null and are passed over. With no idle arrow left, the
  // pool grows by one.
  for (const engine::Ref<HurtTipComponent>& arrow : list) {
    if (arrow != nullptr && !arrow->isUse) return arrow.get();
  }
  HurtTipComponent* arrow = CreateComponentObj();
  if (arrow) list.emplace_back(arrow);
  return arrow;
}

void HurtTipManager::ShowHurtTip(const std::string& instanceId) {
  // Another hit by the same enemy neither restarts the fade nor aims the arrow again.
  if (curUseDic.count(instanceId)) return;
  HurtTipComponent* arrow = GetHurtTipComponent();
  if (!arrow) return;
  // Activation has to come before Show, which deactivates the arrow again when the enemy is not
  // found; the other way round, a spent arrow would stay active.
  arrow->gameObject()->SetActive(true);
  arrow->Show(instanceId);
  // An attacker that is gone gave its arrow straight back; nothing to record then.
  if (arrow->isUse) curUseDic[instanceId] = arrow;
}

// An id without a record is harmless; it occurs when Show recycles before anything was recorded.
void HurtTipManager::RecycleHurtTip(const std::string& srtId) { curUseDic.erase(srtId); }

engine::Transform* HurtTipManager::FindEnemy(const std::string& instanceId) const {
  return findEnemy ? findEnemy(instanceId) : EnemyManager::Instance().GetEnemyTran(instanceId);
}
