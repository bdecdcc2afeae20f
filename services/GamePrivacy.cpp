#include "services/GamePrivacy.h"

#include "core/app/GameGlobalData.h"
#include "core/app/Loading.h"
#include "core/framework/Timer.h"
#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/io/KeyValueStore.h"
#include "engine/platform/Application.h"
#include "services/PrivacyTextSplit.h"

namespace {

constexpr float kDecisionDelaySeconds = 0.5f;

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (go != nullptr) go->SetActive(active);
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

const std::string& TextOf(const std::shared_ptr<engine::TextAsset>& asset, const char* field) {
  static const std::string none;
  if (!asset) {
    engine::Debug::LogError(std::string("GamePrivacy: the text asset ") + field + " is missing");
    return none;
  }
  return asset->text;
}

}  // namespace

void GamePrivacy::Reflect(engine::Fields& fields) {
  fields("policyUrl", policyUrl);
  fields("agreementUrl", agreementUrl);
  fields("m_TxtMaxLength", m_TxtMaxLength);
  fields("obj_bg", obj_bg);
  fields("obj_tips", obj_tips);
  fields("obj_Policy", obj_Policy);
  fields("obj_Agreement", obj_Agreement);
  fields("textAsset_tipCn", textAsset_tipCn);
  fields("textAsset_tipEn", textAsset_tipEn);
  fields("textAsset_policyCn", textAsset_policyCn);
  fields("textAsset_policyEn", textAsset_policyEn);
  fields("textAsset_agreementCn", textAsset_agreementCn);
  fields("textAsset_agreementEn", textAsset_agreementEn);
}

void GamePrivacy::Awake() {
  SetActive(obj_bg, true);
  SetActive(obj_tips, false);
  SetActive(obj_Policy, false);
  SetActive(obj_Agreement, false);
}

bool GamePrivacy::HasAgreed() { return engine::KeyValueStore::Default().GetInt(saveStr, 0) != 0; }

void GamePrivacy::Init() {
  if (HasAgreed()) {
    SetActive(obj_tips, false);
    Timer::Register(
        kDecisionDelaySeconds, [this] { ContinueLoading(); }, nullptr, false, false, this);
  } else {
    Timer::Register(
        kDecisionDelaySeconds, [this] { ShowTips(); }, nullptr, false, false, this);
  }
  LayOutTexts();
}

void GamePrivacy::ShowTips() {
  SetActive(obj_tips, true);
  engine::Debug::Log("GamePrivacy: asking for consent");
}

void GamePrivacy::ContinueLoading() {
  if (Loading* loading = GameGlobalData::LoadingManager.get()) {
    loading->LoadingInit();
  } else {
    engine::Debug::LogError("GamePrivacy: no loading controller to continue with");
  }
}

void GamePrivacy::LayOutTexts() {
  const bool chinese = curLanguage == GameLanguage::ChineseSimplified;
  // The document names come from LanguageConfig's PrivacyPolicy and ServiceAgreement once LanguageConfig exists
  const std::string policyName, agreementName;
  openPolicyStr = chinese ? "《" + policyName + "》" : policyName;
  openAgreementStr = chinese ? "《" + agreementName + "》" : agreementName;
  const std::string& tip =
      chinese ? TextOf(textAsset_tipCn, "textAsset_tipCn") : TextOf(textAsset_tipEn, "textAsset_tipEn");
  tipText_ = ReplaceAll(ReplaceAll(tip, "|policy|", openPolicyStr), "|agreement|", openAgreementStr);
  const std::size_t maxLength = m_TxtMaxLength > 0 ? static_cast<std::size_t>(m_TxtMaxLength) : 1;
  policyPieces_ = SplitPrivacyText(
      chinese ? TextOf(textAsset_policyCn, "textAsset_policyCn") : TextOf(textAsset_policyEn, "textAsset_policyEn"),
      maxLength);
  agreementPieces_ = SplitPrivacyText(chinese ? TextOf(textAsset_agreementCn, "textAsset_agreementCn")
                                              : TextOf(textAsset_agreementEn, "textAsset_agreementEn"),
                                      maxLength);
}

void GamePrivacy::Agree() {
  engine::KeyValueStore& store = engine::KeyValueStore::Default();
  store.SetInt(saveStr, 1);
  store.Save();  // at once: a crash right after the tap must not ask again
  SetActive(obj_tips, false);
  ContinueLoading();
  onAgreed.Invoke();
}

void GamePrivacy::Disagree() { engine::Application::Quit(); }

void GamePrivacy::OpenPage(const std::string& url, bool isMain) {
  engine::Application::OpenURL(url);
  SetActive(obj_tips, !isMain);
  SetActive(obj_bg, !isMain);
}

void GamePrivacy::ShowPolicy(bool isMain) {
  IsMainShowPolicy = isMain;
  OpenPage(policyUrl, isMain);
}

void GamePrivacy::ShowAgreement(bool isMain) {
  IsMainShowAgreeMent = isMain;
  OpenPage(agreementUrl, isMain);
}

void GamePrivacy::ClosePolicy() {
  SetActive(obj_Policy, false);
  if (IsMainShowPolicy && GameGlobalData::LoadingManager != nullptr) {
    GameGlobalData::LoadingManager->gameObject()->SetActive(false);
  }
}

void GamePrivacy::CloseAgreement() {
  SetActive(obj_Agreement, false);
  if (IsMainShowAgreeMent && GameGlobalData::LoadingManager != nullptr) {
    GameGlobalData::LoadingManager->gameObject()->SetActive(false);
  }
}
