/*
 * Checks that each remote setting answers its remote value, or its built-in default when the value
 * is absent or malformed. Two sources feed the getters: a JSON object kept in GameGlobalData and
 * the native layer's key-value settings. One table of getters, with answers turned into text, runs
 * them all through the same three reads, and the later tests cover number forms, live defaults and
 * flags.
 */
#include "services/RemoteConfigManager.h"

#include <functional>
#include <optional>

#include "engine/io/JsonTree.h"
#include "services/AdsManager.h"
#include "services/InterstitialAdSManager.h"
#include "tests/services/PacingFixture.h"

namespace {

RemoteConfigManager& Config() { return RemoteConfigManager::Instance(); }

using RemoteConfigTest = PacingFixture;

// A getter's answer as text, so one table holds the int, text and flag getters.
struct Getter {
  const char* key;
  bool json;  // from the per-version file, else from the native layer
  std::function<std::string()> read;
  std::string fallback;    // the built-in default
  std::string value;       // a remote value of its form
  std::string valueReads;  // what the getter answers for it
  std::string garbage;     // a value not of its form
};

std::string Text(int value) { return std::to_string(value); }
// Without this overload a bool would be promoted to int and a flag would read "1" in place of
// "true".
std::string Text(bool value) { return value ? "true" : "false"; }

const std::vector<Getter>& Getters() {
  // Each remote value differs from the default, so a getter that ignored it would fail; the last
  // flag defaults to true and is therefore given "0". The garbage is often a near miss: "3O" ends
  // in a letter, "1:30,4:0" has a single zero interval, and "0" is a whole number but no valid
  // default interval.
  static const std::vector<Getter> getters = {
      {"ads_int_count", true, [] { return Text(Config().GetAdsIntCount()); }, "15", "8", "8", "eight"},
      {"ads_video_count", true, [] { return Text(Config().GetAdsVideoCount()); }, "50", "30", "30", "3O"},
      {"use_weapon_interval", false, [] { return Text(Config().GetUseWeaponInterval()); }, "2", "4", "4", "4.5"},
      {"use_weapon_interval_new", false, [] { return Config().GetUseWeaponIntervalNew(); }, "3:2", "5:1", "5:1", "0:2"},
      {"ads_open_interstitial", false, [] { return Text(Config().GetOpenInterstitial()); }, "3", "6", "6", ""},
      {"ads_open_banner", false, [] { return Text(Config().GetOpenBanner()); }, "4", "9", "9", "nine"},
      {"ads_interstitial_time", false, [] { return Config().GetInterstitialTime(); }, "2:50,5:50,7:50", "1:30,4:60",
       "1:30,4:60", "1:30,4:0"},
      {"ads_interstitial_default_time", false, [] { return Text(Config().GetInterstitialDefaultTime()); }, "50", "90",
       "90", "0"},
      {"battleStartSkill_times", false, [] { return Config().GetBattleStartSkillTimes(); }, "100000", "1,3", "1,3",
       "1;3"},
      {"use_weapon_times_ads_interstitial", false, [] { return Config().GetWeaponUseTimes(); }, "100000", "2", "2",
       "two"},
      {"ads_int_interval", false, [] { return Config().GetInterstitialInterval(); }, "2:1", "3:2", "3:2", "2:-1"},
      {"ads_show_battle_int_path", false, [] { return Text(Config().GetAdsIntShowPath()); }, "2", "3", "3", "x"},
      {"shop_onetimepurchase", false, [] { return Text(Config().GetShopSetting()); }, "false", "1", "true", "yes"},
      {"setting_openblood", false, [] { return Text(Config().GetSoundAndBlood()); }, "false", "1", "true", "on"},
      {"remote_config_setting_closemerc", false, [] { return Text(Config().GetMercOpen()); }, "true", "0", "false",
       "off"},
  };
  return getters;
}

// Replaces the whole object, so any other JSON key is absent afterwards and its getter answers the
// default.
void SetJson(const std::string& key, const engine::JsonTree& value) {
  engine::JsonTree settings = engine::JsonTree::Object();
  settings.Set(key, value);
  GameGlobalData::RemoteConfig = settings;
}

TEST_F(RemoteConfigTest, EveryGetterAnswersItsDefaultAValueAndFallsBackOnGarbage) {
  for (const Getter& g : Getters()) {
    SCOPED_TRACE(g.key);
    // Both sources are emptied, because the first read must find no value, wherever this getter
    // looks.
    GameGlobalData::RemoteConfig = engine::JsonTree::Object();
    native.settings().config.clear();
    EXPECT_EQ(g.read(), g.fallback);

    if (g.json) {
      SetJson(g.key, engine::JsonTree(g.value));
    } else {
      NativeValue(g.key, g.value);
    }
    EXPECT_EQ(g.read(), g.valueReads);

    // Cleared so that the warning found below can only come from the garbage value.
    e.log.Clear();
    if (g.json) {
      SetJson(g.key, engine::JsonTree(g.garbage));
    } else {
      NativeValue(g.key, g.garbage);
    }
    EXPECT_EQ(g.read(), g.fallback);
    EXPECT_TRUE(e.log.Contains("\"" + std::string(g.key) + "\"", engine::LogLevel::Warning));
  }
}

TEST_F(RemoteConfigTest, JsonCountsReadNumbersAndNumericTexts) {
  struct Case {
    engine::JsonTree member;
    int reads;
  };
  // 8.0 counts as a whole number and the text " 8 " is trimmed, but 8.5 is not rounded and true is
  // not taken as 1: both answer the default 15, as do an empty tree and an object.
  const Case cases[] = {{engine::JsonTree(8), 8},     {engine::JsonTree("8"), 8},      {engine::JsonTree(8.0), 8},
                        {engine::JsonTree(" 8 "), 8}, {engine::JsonTree(8.5), 15},     {engine::JsonTree(true), 15},
                        {engine::JsonTree(), 15},     {engine::JsonTree::Object(), 15}};
  for (const Case& c : cases) {
    SetJson("ads_int_count", c.member);
    EXPECT_EQ(Config().GetAdsIntCount(), c.reads) << c.member.Dump();
    EXPECT_EQ(Config().GetAdsVideoCount(), 50);
  }
}

// Numbers come back as their plain text, so a caller that needs an int has to parse the answer.
TEST_F(RemoteConfigTest, GetConfigAnswersTheMembersTextOrTheDefault) {
  GameGlobalData::RemoteConfig = *engine::JsonTree::Parse(R"({"n": 8, "s": "text", "f": 2.5})");
  EXPECT_EQ(RemoteConfigManager::GetConfig("n", "d"), "8");
  EXPECT_EQ(RemoteConfigManager::GetConfig("s", "d"), "text");
  EXPECT_EQ(RemoteConfigManager::GetConfig("f", "d"), "2.5");
  EXPECT_EQ(RemoteConfigManager::GetConfig("absent", "d"), "d");
}

// The defaults are read from the owners' fields at each call, not fixed at start-up. With no
// remote value set, changing a field changes the answer at once.
TEST_F(RemoteConfigTest, DefaultsFollowTheOwnersCurrentFields) {
  InterstitialAdSManager::Instance().initTimesMax = 20;
  AdsManager::Instance().MaxAdsVideoCount = 7;
  InterstitialAdSManager::Instance().defaultTime = 30;
  EXPECT_EQ(Config().GetAdsIntCount(), 20);
  EXPECT_EQ(Config().GetAdsVideoCount(), 7);
  EXPECT_EQ(Config().GetInterstitialDefaultTime(), 30);
  // The default also travels to the native layer as text, in the second argument of getConfig.
  EXPECT_EQ(native.LastCall("getConfig")->args[1].AsString(), "30");
}

TEST_F(RemoteConfigTest, FlagsAreTrueOnlyForOne) {
  // These parse as the whole number 1. The texts in the second loop are valid numbers too, but any
  // number other than 1 reads as false.
  for (const char* text : {"1", " 1", "+1"}) {
    NativeValue("shop_onetimepurchase", text);
    EXPECT_TRUE(Config().GetShopSetting()) << text;
  }
  for (const char* text : {"0", "2", "-1"}) {
    NativeValue("shop_onetimepurchase", text);
    EXPECT_FALSE(Config().GetShopSetting()) << text;
  }
}

}  // namespace
