#include "services/GamePrivacy.h"

#include <string>

#include <gtest/gtest.h>

#include "core/app/GameGlobalData.h"
#include "core/app/Loading.h"
#include "core/app/LoadingScene.h"
#include "engine/io/KeyValueStore.h"
#include "engine/platform/Application.h"
#include "services/ServicesFixture.h"

namespace {

class GamePrivacyTest : public ServicesFixture {
 protected:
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

  Loading* loading = nullptr;
  GamePrivacy* privacy = nullptr;
};

TEST_F(GamePrivacyTest, AFirstLaunchShowsOnlyTheBackgroundThenTheTipsAndWaitsForAgree) {
  LoadTheLoadingScene();
  e.Run(0.45f);
  EXPECT_TRUE(privacy->obj_bg->activeInHierarchy());
  EXPECT_FALSE(TipsShown());
  e.Run(0.1f);
  EXPECT_TRUE(TipsShown());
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
  EXPECT_FALSE(loading->gameObject()->activeSelf());
  loading->MainShowAgreement();
  EXPECT_EQ(engine::Application::openedUrls().back(), privacy->agreementUrl);
  EXPECT_FALSE(loading->gameObject()->activeSelf());
}

TEST_F(GamePrivacyTest, TheTipNamesBothDocumentsInTheTextsLanguage) {
  LoadTheLoadingScene();
  e.Run(0.2f);
  EXPECT_EQ(privacy->tipText().find("|policy|"), std::string::npos);
  EXPECT_EQ(privacy->tipText().find("|agreement|"), std::string::npos);
  EXPECT_EQ(privacy->policyPieces().size(), 1u);
  EXPECT_NE(privacy->policyPieces()[0].find("隐私政策"), std::string::npos);

  GamePrivacy::curLanguage = GameLanguage::English;
  privacy->Init();
  EXPECT_NE(privacy->policyPieces()[0].find("PRIVACY POLICY"), std::string::npos);
  EXPECT_NE(privacy->agreementPieces()[0].find("TERMS OF SERVICE"), std::string::npos);
}

}  // namespace
