/*
 * Asks the player for consent before loading goes on, and remembers the answer in the key-value
 * store. Awake wires the buttons and hides the panels; Init then either continues loading or shows
 * the tips after a short delay, and meanwhile fills in the texts. The layout puts the two document
 * names into the tip and lays a button over each, so the strings, the tip text and the buttons
 * must be updated in that order. Agree stores the consent and continues loading, while Disagree
 * quits the application.
 */
#include "services/GamePrivacy.h"

#include "core/app/GameGlobalData.h"
#include "core/app/Loading.h"
#include "core/data/LanguageConfig.h"
#include "core/framework/KestleExtensions.h"
#include "core/framework/Timer.h"
#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/io/KeyValueStore.h"
#include "engine/platform/Application.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGenerator.h"
#include "services/PrivacyTextSplit.h"

namespace {

constexpr float kDecisionDelaySeconds = 0.5f;

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (go != nullptr) go->SetActive(active);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text != nullptr) text->SetText(value);
}

void OnClick(const engine::Ref<engine::Button>& button, std::function<void()> action) {
  if (button != nullptr) button->onClick.AddListener(std::move(action));
}

// The search resumes after the inserted text, so a replacement that contains the marker is not
// replaced again. The marker must not be empty: an empty one matches everywhere and the loop would
// not end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// Returns a reference, so the fallback is a static string that outlives the call. The field name
// serves only the error message.
const std::string& TextOf(const std::shared_ptr<engine::TextAsset>& asset, const char* field) {
  static const std::string none;
  if (!asset) {
    engine::Debug::LogError(std::string("GamePrivacy: the text asset ") + field + " is missing");
    return none;
  }
  return asset->text;
}

// NextCodePoint moves the position forward, so the loop counts code points and not bytes: "《" is
// three bytes in UTF-8 but counts as one.
std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); ++count) engine::NextCodePoint(text, at);
  return count;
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
  fields("btn_agree", btn_agree);
  fields("btn_No", btn_No);
  fields("txt_tip", txt_tip);
  fields("btn_openPolicy", btn_openPolicy);
  fields("btn_openAgreement", btn_openAgreement);
  fields("txt_policy", txt_policy);
  fields("txt_agreement", txt_agreement);
  fields("btn_closePolicy", btn_closePolicy);
  fields("btn_closeAgreement", btn_closeAgreement);
  fields("m_PromrtTxt", m_PromrtTxt);
  fields("m_AgreeTxt", m_AgreeTxt);
  fields("m_DisagreeTxt", m_DisagreeTxt);
  fields("m_PolicyNameTxt", m_PolicyNameTxt);
  fields("m_AgreementNameTxt", m_AgreementNameTxt);
  fields("m_Canvas", m_Canvas);
  fields("textAsset_tipCn", textAsset_tipCn);
  fields("textAsset_tipEn", textAsset_tipEn);
  fields("textAsset_policyCn", textAsset_policyCn);
  fields("textAsset_policyEn", textAsset_policyEn);
  fields("textAsset_agreementCn", textAsset_agreementCn);
  fields("textAsset_agreementEn", textAsset_agreementEn);
}

// The background is visible from the start, while the tips stay hidden until Init has decided. The
// open buttons pass false, which keeps the tips on screen behind the opened page.
void GamePrivacy::Awake() {
  OnClick(btn_agree, [this] { Agree(); });
  OnClick(btn_No, [this] { Disagree(); });
  OnClick(btn_openPolicy, [this] { ShowPolicy(false); });
  OnClick(btn_openAgreement, [this] { ShowAgreement(false); });
  OnClick(btn_closePolicy, [this] { ClosePolicy(); });
  OnClick(btn_closeAgreement, [this] { CloseAgreement(); });
  SetActive(obj_bg, true);
  SetActive(obj_tips, false);
  SetActive(obj_Policy, false);
  SetActive(obj_Agreement, false);
}

// A key that was never stored reads as 0 and so counts as not agreed.
bool GamePrivacy::HasAgreed() { return engine::KeyValueStore::Default().GetInt(saveStr, 0) != 0; }

// Labels and layout are done in this call and not in the timer, so the texts are in place before
// the tips appear. They are also done when consent is already stored.
void GamePrivacy::Init() {
  if (HasAgreed()) {
    SetActive(obj_tips, false);
    Timer::Register(kDecisionDelaySeconds, [this] { ContinueLoading(); }, nullptr, false, false, this);
  } else {
    Timer::Register(kDecisionDelaySeconds, [this] { ShowTips(); }, nullptr, false, false, this);
  }
  SetLabels();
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

void GamePrivacy::SetLabels() {
  SetText(m_PromrtTxt, LanguageConfig::WarmPromrt);
  SetText(m_AgreeTxt, LanguageConfig::PrivacyAgree);
  SetText(m_DisagreeTxt, LanguageConfig::PrivacyDisagree);
  SetText(m_PolicyNameTxt, LanguageConfig::PrivacyPolicy);
  SetText(m_AgreementNameTxt, LanguageConfig::ServiceAgreement);
}

// Can run again, for example after a change of language. Any language other than simplified
// Chinese uses the En assets and names without brackets.
void GamePrivacy::LayOutTexts() {
  const bool chinese = curLanguage == GameLanguage::ChineseSimplified;
  // The brackets are part of the name, so the search in NamePosition finds them and the button
  // covers them too.
  openPolicyStr = chinese ? "《" + LanguageConfig::PrivacyPolicy + "》" : LanguageConfig::PrivacyPolicy;
  openAgreementStr = chinese ? "《" + LanguageConfig::ServiceAgreement + "》" : LanguageConfig::ServiceAgreement;
  const std::string& tip =
      chinese ? TextOf(textAsset_tipCn, "textAsset_tipCn") : TextOf(textAsset_tipEn, "textAsset_tipEn");
  // The tip must be set before the buttons are placed, because NamePosition searches the text that
  // txt_tip holds.
  SetText(txt_tip, ReplaceAll(ReplaceAll(tip, "|policy|", openPolicyStr), "|agreement|", openAgreementStr));
  PlaceNameButton(btn_openPolicy.get(), openPolicyStr);
  PlaceNameButton(btn_openAgreement.get(), openAgreementStr);
  // The old copies are destroyed before the assignments below overwrite the only references kept
  // here. The null check skips pieces that are already gone.
  for (const auto* pieces : {&policyPieces_, &agreementPieces_}) {
    for (const engine::Ref<engine::Text>& piece : *pieces) {
      if (piece != nullptr) engine::Object::Destroy(piece->gameObject());  // a second layout replaces the first
    }
  }
  policyPieces_ = SplitInto(
      chinese ? TextOf(textAsset_policyCn, "textAsset_policyCn") : TextOf(textAsset_policyEn, "textAsset_policyEn"),
      txt_policy.get());
  agreementPieces_ = SplitInto(chinese ? TextOf(textAsset_agreementCn, "textAsset_agreementCn")
                                       : TextOf(textAsset_agreementEn, "textAsset_agreementEn"),
                               txt_agreement.get());
}

// The result is always above zero, since the callers divide by it.
float GamePrivacy::ScaleFactor() const {
  const float factor = m_Canvas != nullptr ? m_Canvas->scaleFactor() : 1.0f;
  return factor > 0 ? factor : 1.0f;
}

// Finds the middle of the name's first occurrence by generating the tip's characters and averaging
// two cursor positions. Returns zero when the name is empty, absent or at the very start, where no
// character precedes it to measure from.
engine::Vector3 GamePrivacy::NamePosition(const std::string& name) const {
  if (txt_tip == nullptr) return {};
  const std::string& text = txt_tip->text();
  const std::size_t at = text.find(name);
  if (at == std::string::npos || at == 0 || name.empty()) return {};
  // The byte offset has to become a character index. For the name "《条款》" in "请读《条款》" the offset is
  // 6 but first is 2, and length is 4, so the cursors averaged are 1, just before the name, and 5,
  // its last character.
  const std::size_t first = CharacterCount(std::string_view(text).substr(0, at));
  const std::size_t length = CharacterCount(name);
  engine::TextGenerationSettings settings = txt_tip->GetGenerationSettings(txt_tip->rectTransform()->rect().size());
  settings.scaleFactor = ScaleFactor();
  engine::TextGenerator generator;
  generator.Populate(text, settings);
  // Positions come out multiplied by the scale factor, so they are divided back into canvas units.
  // An index past the generated characters gives the origin instead of reading out of range.
  auto cursor = [&](std::size_t index) {
    const auto& characters = generator.characters();
    return index < characters.size() ? characters[index].cursorPos / settings.scaleFactor : engine::Vector2();
  };
  const engine::Vector2 middle = (cursor(first - 1) + cursor(first + length - 1)) * 0.5f;
  return engine::Vector3(middle.x, middle.y, 0);
}

// The width is measured for the name alone, on zero extents; the height is the font size plus 5,
// so size 30 gives 35.
engine::Vector2 GamePrivacy::NameSize(const std::string& name) const {
  if (txt_tip == nullptr) return {};
  engine::TextGenerationSettings settings = txt_tip->GetGenerationSettings(engine::Vector2());
  settings.scaleFactor = ScaleFactor();
  return {engine::TextGenerator::GetPreferredWidth(name, settings) / settings.scaleFactor,
          static_cast<float>(txt_tip->fontSize() + 5)};
}

// The position is measured in the tip text's coordinates but set as the button's local position,
// so the button's parent has to share the text's origin.
void GamePrivacy::PlaceNameButton(engine::Button* button, const std::string& name) {
  if (!button) return;
  auto* rt = dynamic_cast<engine::RectTransform*>(button->transform());
  if (!rt) return;
  rt->SetLocalPosition(NamePosition(name));
  rt->SetSizeDelta(NameSize(name));
}

// Makes one copy of the template for each part, under the template's own parent, and leaves the
// template unchanged. The caller keeps the returned references, which are needed to destroy the
// copies later.
std::vector<engine::Ref<engine::Text>> GamePrivacy::SplitInto(const std::string& document, engine::Text* piece) {
  std::vector<engine::Ref<engine::Text>> copies;
  if (!piece) return copies;
  // A limit of zero or less becomes 1, as a negative value cast to size_t would turn into a huge
  // one.
  const std::size_t maxLength = m_TxtMaxLength > 0 ? static_cast<std::size_t>(m_TxtMaxLength) : 1;
  for (const std::string& part : SplitPrivacyText(document, maxLength)) {
    engine::Transform* parent = piece->transform()->parent();
    engine::GameObject* copy = engine::Object::Instantiate(piece->gameObject(), parent);
    KestleExtensions::SetTransformOrigin(copy->transform());
    // Shows the copy even when the template itself is inactive.
    copy->SetActive(true);
    auto* text = copy->GetComponent<engine::Text>();
    text->SetText(part);
    copies.push_back(text);
  }
  return copies;
}

// Listeners to onAgreed run last, after the consent is saved and loading has been told to
// continue.
void GamePrivacy::Agree() {
  engine::KeyValueStore& store = engine::KeyValueStore::Default();
  store.SetInt(saveStr, 1);
  store.Save();  // at once: a crash right after the tap must not ask again
  SetActive(obj_tips, false);
  ContinueLoading();
  onAgreed.Invoke();
}

// Nothing is stored, so the next start asks again.
void GamePrivacy::Disagree() { engine::Application::Quit(); }

// With isMain true the tips and the background are hidden; with false both are shown.
void GamePrivacy::OpenPage(const std::string& url, bool isMain) {
  engine::Application::OpenURL(url);
  SetActive(obj_tips, !isMain);
  SetActive(obj_bg, !isMain);
}

// The flag is kept because ClosePolicy, which takes no argument, needs to know where the page was
// opened from.
void GamePrivacy::ShowPolicy(bool isMain) {
  IsMainShowPolicy = isMain;
  OpenPage(policyUrl, isMain);
}

void GamePrivacy::ShowAgreement(bool isMain) {
  IsMainShowAgreeMent = isMain;
  OpenPage(agreementUrl, isMain);
}

// After an opening with isMain true, closing also switches off the loading object; after one from
// the tips, that object is left as it is.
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
