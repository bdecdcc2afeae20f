#include "core/app/LoadingScene.h"

#include "core/app/Loading.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "services/GamePrivacy.h"
#include "services/PrivacyTexts.h"
#include "services/SDKBridge.h"

namespace {

engine::GameObject* Child(engine::GameObject* parent, const char* name) {
  return engine::GameObject::Create(name, parent->transform());
}

void BuildConsentDialog(engine::GameObject* panel, GamePrivacy& privacy) {
  privacy.obj_bg = Child(panel, "obj_bg");
  privacy.obj_tips = Child(panel, "obj_tips");
  privacy.obj_Policy = Child(panel, "obj_Policy");
  privacy.obj_Agreement = Child(panel, "obj_Agreement");
  privacy.textAsset_tipCn = PrivacyTexts::Load(PrivacyTexts::kTipCn);
  privacy.textAsset_tipEn = PrivacyTexts::Load(PrivacyTexts::kTipEn);
  privacy.textAsset_policyCn = PrivacyTexts::Load(PrivacyTexts::kPolicyCn);
  privacy.textAsset_policyEn = PrivacyTexts::Load(PrivacyTexts::kPolicyEn);
  privacy.textAsset_agreementCn = PrivacyTexts::Load(PrivacyTexts::kAgreementCn);
  privacy.textAsset_agreementEn = PrivacyTexts::Load(PrivacyTexts::kAgreementEn);
}

void Build(engine::Scene) {
  // Built inactive, so every component wakes with its references in place.
  engine::GameObject* root = engine::GameObject::Create("Loading");
  root->SetActive(false);
  auto* loading = root->AddComponent<Loading>();
  loading->obj_loading1 = Child(root, "obj_loading1");
  loading->obj_loading2 = Child(root, "obj_loading2");
  engine::GameObject* panel = Child(root, "obj_privacy");
  loading->obj_privacy = panel;
  auto* privacy = panel->AddComponent<GamePrivacy>();
  loading->gamePrivacy = privacy;
  BuildConsentDialog(panel, *privacy);
  root->SetActive(true);

  engine::GameObject::Create("SDKBridge")->AddComponent<SDKBridge>();
}

}  // namespace

void LoadingScene::Register() { engine::SceneManager::RegisterScene(kName, kName, Build); }
