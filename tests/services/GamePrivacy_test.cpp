/*
 * Plays the consent step of the loading scene: background, then tips, then either agreement and
 * loading or a quit. Tests load the real scene, advance time, and act on the GamePrivacy object
 * that Loading holds, by direct calls or by taps sent through the event system. Consent lives in
 * the key-value store, so it has to be stored before the scene loads when a test plays a later
 * launch. The remaining tests check the texts, the buttons laid over the document names, and the
 * splitting of long documents.
 */
#include "services/GamePrivacy.h"

#include <string>

#include <gtest/gtest.h>

#include "core/app/GameGlobalData.h"
#include "core/app/Loading.h"
#include "core/app/LoadingScene.h"
#include "engine/io/KeyValueStore.h"
#include "core/data/LanguageConfig.h"
#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGenerator.h"
#include "services/ServicesFixture.h"

namespace {

class GamePrivacyTest : public ServicesFixture {
 protected:
  // Returns void because the ASSERT macros need that. The frame lets the scene load before its
  // objects are looked up.
  void LoadTheLoadingScene() {
    LoadingScene::Register();
    engine::SceneManager::LoadScene(LoadingScene::kName);
    e.Frame();
    loading = GameGlobalData::LoadingManager.get();
    ASSERT_NE(loading, nullptr);
    privacy = loading->gamePrivacy.get();
    ASSERT_NE(privacy, nullptr);
  }
  bool TipsShown() const { return privacy->obj_tips->activeInHierarchy(); }
  // The first loading panel is up: loading goes on.
  bool Continued() const { return loading->obj_loading1->activeSelf() && !loading->obj_privacy->activeSelf(); }

  // Borrowed pointers, null until LoadTheLoadingScene has run, so a test calls it before using
  // either.
  Loading* loading = nullptr;
  GamePrivacy* privacy = nullptr;
};

TEST_F(GamePrivacyTest, AFirstLaunchShowsOnlyTheBackgroundThenTheTipsAndWaitsForAgree) {
  LoadTheLoadingScene();
  // The checks at 0.45 s and 0.55 s bracket the delay of about half a second before the tips come
  // up.
  e.Run(0.45f);
  EXPECT_TRUE(privacy->obj_bg->activeInHierarchy());
  EXPECT_FALSE(TipsShown());
  e.Run(0.1f);
  EXPECT_TRUE(TipsShown());
  // Ten more seconds change nothing: there is no timeout that counts as consent.
  e.Run(10.0f);
  EXPECT_FALSE(Continued());

  privacy->Agree();
  EXPECT_FALSE(TipsShown());
  EXPECT_TRUE(Continued());
  engine::KeyValueStore::ResetDefault();  // closed without a save: the consent must be in the file already
  EXPECT_EQ(engine::KeyValueStore::Default().GetInt(GamePrivacy::saveStr), 1);
}

TEST_F(GamePrivacyTest, ALaunchAfterConsentContinuesHalfASecondLaterWithoutTips) {
  StoreConsent();
  LoadTheLoadingScene();
  e.Run(0.45f);
  // The same half-second wait applies after consent, but it ends in loading instead of the tips.
  EXPECT_FALSE(Continued());
  e.Run(0.1f);
  EXPECT_TRUE(Continued());
  e.Run(1.0f);
  EXPECT_FALSE(TipsShown());
}

TEST_F(GamePrivacyTest, DisagreeQuitsAndStoresNothing) {
  LoadTheLoadingScene();
  e.Run(0.6f);
  privacy->Disagree();
  EXPECT_TRUE(engine::Application::quitRequested());
  EXPECT_FALSE(store.store().HasKey(GamePrivacy::saveStr));
}

TEST_F(GamePrivacyTest, ADocumentNameInTheTipsOpensItsPageAndLeavesTheTipsUp) {
  LoadTheLoadingScene();
  e.Run(0.6f);
  privacy->ShowPolicy(false);
  privacy->ShowAgreement(false);
  EXPECT_EQ(engine::Application::openedUrls(),
            (std::vector<std::string>{"https://www.merrowgames.com/Index/privacyPolicy",
                                      "https://www.merrowgames.com/Index/termsOfService"}));
  EXPECT_TRUE(TipsShown());
  EXPECT_TRUE(privacy->obj_bg->activeInHierarchy());
}

TEST_F(GamePrivacyTest, APageOpenedFromTheSettingsLeavesNothingCoveringTheGame) {
  StoreConsent();
  LoadTheLoadingScene();
  e.Run(1.0f);
  loading->gameObject()->SetActive(false);  // the menu has cleared the loading screen
  loading->MainShowPolicy();
  EXPECT_EQ(engine::Application::openedUrls().back(), privacy->policyUrl);
  EXPECT_TRUE(privacy->IsMainShowPolicy);
  // Opening a page must not switch the loading object back on, or the loading screen would lie
  // over the menu.
  EXPECT_FALSE(loading->gameObject()->activeSelf());
  loading->MainShowAgreement();
  EXPECT_EQ(engine::Application::openedUrls().back(), privacy->agreementUrl);
  EXPECT_FALSE(loading->gameObject()->activeSelf());
}

TEST_F(GamePrivacyTest, TheTipNamesBothDocumentsAndTheLabelsComeFromTheInterfaceTexts) {
  LoadTheLoadingScene();
  e.Run(0.6f);
  const std::string& tip = privacy->txt_tip->text();
  // The marks are placeholders in the tip text, and one left in place would show up to the player
  // as it is.
  EXPECT_EQ(tip.find("|policy|"), std::string::npos);
  EXPECT_EQ(tip.find("|agreement|"), std::string::npos);
  EXPECT_NE(tip.find(LanguageConfig::PrivacyPolicy), std::string::npos);  // English, set by the language manager
  EXPECT_EQ(privacy->openPolicyStr, LanguageConfig::PrivacyPolicy);
  EXPECT_EQ(privacy->m_AgreeTxt->text(), LanguageConfig::PrivacyAgree);
  EXPECT_EQ(privacy->m_PromrtTxt->text(), LanguageConfig::WarmPromrt);
  ASSERT_EQ(privacy->policyPieces().size(), 1u);
  EXPECT_NE(privacy->policyPieces()[0]->text().find("PRIVACY POLICY"), std::string::npos);
  EXPECT_TRUE(privacy->policyPieces()[0]->gameObject()->activeSelf());
  // The template text stays hidden; the visible text is in the pieces made from it.
  EXPECT_FALSE(privacy->txt_policy->gameObject()->activeSelf());

  // The language is static and is read when Init runs, so Init is called again to rebuild the
  // texts. Chinese puts the document name in 《》, while English uses it bare.
  GamePrivacy::curLanguage = GameLanguage::ChineseSimplified;
  privacy->Init();
  e.Frame();
  EXPECT_EQ(privacy->openPolicyStr, "《" + LanguageConfig::PrivacyPolicy + "》");
  EXPECT_NE(privacy->txt_tip->text().find(privacy->openPolicyStr), std::string::npos);
  EXPECT_NE(privacy->agreementPieces()[0]->text().find("用户协议"), std::string::npos);
  // A second Init has to replace the earlier piece. If it were kept, the count would be 3:
  // template, old piece and new piece.
  EXPECT_EQ(privacy->txt_policy->transform()->parent()->childCount(), 2);  // the template and one piece
}

TEST_F(GamePrivacyTest, TheNameButtonsLieOverTheNamesAndOpenTheirPages) {
  LoadTheLoadingScene();
  e.Run(0.6f);
  // Brings the layout up to date first, so the positions and sizes read below are final.
  engine::Canvas::ForceUpdateCanvases();
  const std::string& tip = privacy->txt_tip->text();
  auto* rt = static_cast<engine::RectTransform*>(privacy->btn_openPolicy->transform());
  EXPECT_EQ(rt->localPosition(), privacy->NamePosition(privacy->openPolicyStr));
  EXPECT_EQ(rt->sizeDelta().y, static_cast<float>(privacy->txt_tip->fontSize() + 5));
  EXPECT_NEAR(rt->sizeDelta().x, engine::Font::Default().MeasureLine(privacy->openPolicyStr, 36), 0.01f);

  // The button's span covers the name's characters on their line.
  engine::TextGenerator generator;
  generator.Populate(tip, privacy->txt_tip->GetGenerationSettings(privacy->txt_tip->rectTransform()->rect().size()));
  // find gives a byte offset, but characters() is indexed by code point, so the loop steps through
  // the text and counts. A 《 before the name, for example, takes three bytes but adds only 1 to
  // the index.
  std::size_t at = 0;  // the name's first character
  for (std::size_t byte = 0; byte < tip.find(privacy->openPolicyStr); ++at) engine::NextCodePoint(tip, byte);
  const float nameLeft = generator.characters()[at].cursorPos.x;
  // The position is taken as the button's centre. With a name starting at 100 and a width of 50,
  // the left edge must be below 101 and the right edge above 140, so the centre lies between 115
  // and 126.
  EXPECT_LT(rt->localPosition().x - rt->sizeDelta().x / 2, nameLeft + 1);
  EXPECT_GT(rt->localPosition().x + rt->sizeDelta().x / 2, nameLeft + rt->sizeDelta().x * 0.8f);
  EXPECT_EQ(rt->localPosition().y, generator.characters()[at].cursorPos.y);

  for (const engine::Ref<engine::Button>& button : {privacy->btn_openPolicy, privacy->btn_openAgreement}) {
    auto corners = static_cast<engine::RectTransform*>(button->transform())->GetWorldCorners();
    // Corners 0 and 2 are diagonal opposites, so their mean is the centre of the button.
    const engine::Vector2 centre((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
    engine::EventSystem::current()->ProcessDown(centre);
    engine::EventSystem::current()->ProcessUp(centre);
  }
  EXPECT_EQ(engine::Application::openedUrls(), (std::vector<std::string>{privacy->policyUrl, privacy->agreementUrl}));
  EXPECT_TRUE(TipsShown());
}

TEST_F(GamePrivacyTest, ANameThatStartsTheTipOrIsNotInItPutsItsButtonAtTheOrigin) {
  LoadTheLoadingScene();
  e.Run(0.6f);
  privacy->txt_tip->SetText(privacy->openPolicyStr + " comes first");
  // A name at offset 0 and a name that is absent give the same zero position, so the result alone
  // can't tell them apart.
  EXPECT_EQ(privacy->NamePosition(privacy->openPolicyStr), engine::Vector3());
  EXPECT_EQ(privacy->NamePosition("Nowhere"), engine::Vector3());
  EXPECT_NE(privacy->NamePosition("comes"), engine::Vector3());
}

TEST_F(GamePrivacyTest, TheAgreeButtonTakesTheTap) {
  LoadTheLoadingScene();
  e.Run(0.6f);
  engine::Canvas::ForceUpdateCanvases();
  auto corners = static_cast<engine::RectTransform*>(privacy->btn_agree->transform())->GetWorldCorners();
  const engine::Vector2 centre((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
  // Goes through the event system instead of calling Agree directly, so anything lying over the
  // button or a missing click handler would fail the test.
  engine::EventSystem::current()->ProcessDown(centre);
  engine::EventSystem::current()->ProcessUp(centre);
  EXPECT_TRUE(GamePrivacy::HasAgreed());
  EXPECT_TRUE(Continued());
}

TEST_F(GamePrivacyTest, ALongDocumentIsSplitIntoPiecesInOrder) {
  LoadTheLoadingScene();
  e.Run(0.6f);
  // The limit is counted in bytes, as the size() check below shows, and takes effect when Init
  // splits the document again.
  privacy->m_TxtMaxLength = 1000;
  privacy->Init();
  const auto& pieces = privacy->policyPieces();
  ASSERT_GT(pieces.size(), 3u);
  std::string joined;
  for (const auto& piece : pieces) {
    EXPECT_LE(piece->text().size(), 1000u);
    joined += piece->text() + "\n";
  }
  EXPECT_EQ(joined.substr(0, 200), privacy->textAsset_policyEn->text.substr(0, 200));
  // Each split drops one newline, and the loop adds one after every piece, so the total is one too
  // many. "a\nb" split in two rejoins as "a\nb\n", 4 bytes against 3.
  EXPECT_EQ(joined.size(), privacy->textAsset_policyEn->text.size() + 1);
}

}  // namespace
