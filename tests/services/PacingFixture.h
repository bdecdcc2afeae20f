#pragma once
// One test's world for the ad pacing and the remote settings: a fresh engine,
// key-value store and simulated native layer, the native bridge open for
// configuration values, and the analytics events recorded. Ads either run in
// the ad layer's test mode (every interstitial shows and closes at once) or
// through the live backend on the simulated layer. The player has 10 levels
// unlocked, past the level at which interstitials start.

#include <string>

#include <gtest/gtest.h>

#include "core/app/GameGlobalData.h"
#include "engine/core/GameObject.h"
#include "engine/platform/SimulatedNative.h"
#include "meta/levels/LevelManager.h"
#include "services/AdManager.h"
#include "services/InAppPayManager.h"
#include "services/SDKBridge.h"
#include "support/RecordingAnalyzeSink.h"
#include "tests/core/StoreFixture.h"
#include "tests/core/TablesFixture.h"
#include "tests/support/EngineFixture.h"

class PacingFixture : public ::testing::Test {
 protected:
  PacingFixture() {
    SDKBridge::InitBridge([] {});
    TablesFixture::MakeLevels(10);
    LevelManager::Instance().LV = 10;
  }

  // The native layer's value of a configuration key.
  void NativeValue(const std::string& key, const std::string& value) { native.settings().config[key] = value; }
  void TestModeAds() {
    MerrowGames::AdManager::Instance().isTest = true;
    GameGlobalData::InitAd = true;
  }
  // Owning no ads as a loaded purchase.
  void OwnNoAds(bool owned) {
    store.store().SetInt("NoAds", owned ? 1 : 0);
    InAppPayManager::Instance().Init();
  }
  // The ad start-up of the scene's bridge object, answered by the simulated layer.
  void LiveAds() {
    store.store().SetInt("GamePrivacy", 1);
    engine::GameObject::Create("SDKBridge")->AddComponent<SDKBridge>();
    e.Run(2.0f);
    ASSERT_TRUE(GameGlobalData::InitAd);
  }
  // Device time moves on without frames (an ad's game time stands still).
  void Wait(double seconds) { e.clock().Advance(seconds); }
  int Count(const std::string& event) const {
    int count = 0;
    for (const auto& recorded : sink.lists) count += recorded.name == event ? 1 : 0;
    return count;
  }

  StoreFixture store;
  TablesFixture tables;
  engine::testing::EngineFixture e;
  engine::SimulatedNative native;
  RecordingAnalyzeSink sink;
};
