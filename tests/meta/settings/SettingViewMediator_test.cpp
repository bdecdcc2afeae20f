/*
 * Opens the settings screen from the menu's button and checks that a change acts at once and
 * outlives the game. Switches are compared with the global flags and the audio volumes, sliders
 * with the camera's sensitivity and the text beside them. What was kept is read after AfterAPause
 * has saved and reloaded the store. The last test follows the policy and terms links and the
 * native ad that shares the screen's lifetime.
 */
#include "meta/settings/SettingViewMediator.h"

#include <gtest/gtest.h>

#include "combat/scene/CameraManager.h"
#include "core/assets/AudioManager.h"
#include "core/data/GameDataManager.h"
#include "core/data/GamePrefsHelper.h"
#include "core/data/LanguageConfig.h"
#include "engine/platform/Application.h"
#include "engine/ui/Slider.h"
#include "meta/settings/SettingView.h"
#include "tests/meta/MenuScreens.h"

namespace {

class SettingsFlow : public MenuScreens {
 protected:
  SettingViewComponent& OpenFromTheMenu() {
    return Open<SettingView>("SETTING_VIEW_INIT", [&] { Tap(menu().btn_setting); });
  }
  // The store after a kill: only what was saved or committed is there.
  static GamePrefsHelper& AfterAPause() {
    // Saving must come before the reset: ResetDefault drops the store held in memory, and later
    // reads see what was written out.
    GameDataManager::Instance().SaveData();
    engine::KeyValueStore::ResetDefault();
    return GamePrefsHelper::Instance();
  }
};

TEST_F(SettingsFlow, EachSwitchActsAtOnceAndIsKept) {
  Launch(3);
  AudioManager& audio = AudioManager::Instance();
  SettingViewComponent& c = OpenFromTheMenu();
  EXPECT_EQ(c.txt_title->text(), LanguageConfig::Setting);
  // Each switch is a pair of buttons; the one that shows names the present state, and tapping it
  // changes to the other.
  ASSERT_TRUE(Shown(c.btn_soundOn));
  Tap(c.btn_soundOn);
  EXPECT_FALSE(GameGlobalData::isSound);
  EXPECT_EQ(audio.volumeSound(), 0.0f);
  EXPECT_TRUE(Shown(c.btn_soundOff));
  Tap(c.btn_soundOff);
  EXPECT_EQ(audio.volumeSound(), 1.0f);
  EXPECT_TRUE(GameGlobalData::isMusic);  // the music switch is its own

  Tap(c.btn_musicOn);
  EXPECT_FALSE(GameGlobalData::isMusic);
  EXPECT_EQ(audio.audioBgmList().front()->volume(), 0.0f);  // silent at once
  Tap(c.btn_musicOff);
  // Time has to pass before the checks, as the menu's music is brought back over some frames.
  Settle(0.5f);
  EXPECT_TRUE(audio.audioBgmList().front()->isPlaying());  // the menu's music again
  EXPECT_EQ(audio.audioBgmList().front()->volume(), 1.0f);

  Tap(c.btn_shakeOn);
  EXPECT_FALSE(GameGlobalData::IsShake);
  Tap(c.btn_close);
  EXPECT_FALSE(IsUp<SettingView>());
  // Shake was left off while sound and music were turned back on, so the stored values must differ
  // and a blanket default would be caught.
  GamePrefsHelper& stored = AfterAPause();
  EXPECT_FALSE(stored.GetShake());
  EXPECT_TRUE(stored.GetSound());
  EXPECT_TRUE(stored.GetMusic());
}

TEST_F(SettingsFlow, TheSlidersSetTheSensitivitiesAndShowTheirValues) {
  Launch(3);
  SettingViewComponent& c = OpenFromTheMenu();
  EXPECT_EQ(c.slider_value->text(), "0.5");
  // Moves the slider from code, which must reach the camera and the label just as a drag would.
  c.slider_sensitivity->SetValue(0.8f);
  EXPECT_FLOAT_EQ(CameraManager::Instance().GetSensitivity(), 0.8f);
  EXPECT_EQ(c.slider_value->text(), "0.8");
  // The label keeps both decimals of 0.25 but shows 0.8 without padding.
  c.sniperSlider_sensitivity->SetValue(0.25f);
  EXPECT_EQ(c.sniperSlider_value->text(), "0.25");
  Tap(c.btn_close);
  EXPECT_FLOAT_EQ(AfterAPause().GetSensitivity(), 0.8f);
  // The reference c is used again after reopening, so the screen's component has to outlive its
  // closing.
  OpenFromTheMenu();
  EXPECT_FLOAT_EQ(c.slider_sensitivity->value(), 0.8f);
}

TEST_F(SettingsFlow, ThePolicyAndTermsOpenTheirPagesAndTheNativeAdGoesWithTheScreen) {
  Launch(3);
  SettingViewComponent& c = OpenFromTheMenu();
  Settle(0.5f);
  EXPECT_TRUE(native().nativeAdVisible());
  // Launching may already have opened pages, so the new ones are counted from here.
  const std::size_t opened = engine::Application::openedUrls().size();
  Tap(c.btn_policy);
  Tap(c.btn_agreement);
  const std::vector<std::string>& urls = engine::Application::openedUrls();
  ASSERT_EQ(urls.size(), opened + 2);
  EXPECT_NE(urls[opened].find("/Index/privacyPolicy"), std::string::npos);
  EXPECT_NE(urls[opened + 1].find("/Index/termsOfService"), std::string::npos);
  EXPECT_TRUE(IsUp<SettingView>());
  Tap(c.btn_close);
  // The ad is checked after some time, both when it appears and when it goes.
  Settle(0.5f);
  EXPECT_FALSE(native().nativeAdVisible());
}

}  // namespace
