#pragma once
// An engine, a small package and the asset-bundle manager over it, with
// every fetch and every answer recorded.

#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/assets/AssetBundleManager.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"
#include "tests/core/assets/TestPackage.h"

namespace Game::ABSystem::testing {

class ManagerFixture : public ::testing::Test {
 protected:
  struct Answer {
    std::string label;
    std::shared_ptr<AssetBundleInfo> info;
    int frame;
  };

  ManagerFixture() {
    engine::PackageRequest::SetTestHook({.latencyFrames = 1, .intercept = [this](std::string_view address) {
                                           std::string file(address.substr(address.rfind('/') + 1));
                                           fetches.push_back(file);
                                           fetchFrames[file] = engine::Time::frameCount;
                                           return failing.contains(file) ? std::string("refused by the test")
                                                                         : std::string();
                                         }});
  }

  // The manager with "dep.all" read.
  AssetBundleManager* Start() {
    manager = AssetBundleManager::Instance();
    bool ready = false;
    manager->Init([&] { ready = true; });
    e.Frame();
    EXPECT_TRUE(ready);
    fetches.clear();
    return manager;
  }

  LoadAssetCompleteHandler Record(std::string label) {
    return [this, label](std::shared_ptr<AssetBundleInfo> info) {
      answers.push_back({label, std::move(info), engine::Time::frameCount});
    };
  }

  // Loads and runs frames until the answer came; the record, or none.
  std::shared_ptr<AssetBundleInfo> LoadNow(const std::string& path, int prority = 0) {
    std::size_t before = answers.size();
    manager->Load(path, prority, Record(path));
    for (int i = 0; i < 30 && answers.size() == before; ++i) e.Frame();
    EXPECT_EQ(answers.size(), before + 1) << path << " was never answered";
    return answers.size() > before ? answers.back().info : nullptr;
  }

  int FetchCount(const std::string& path) const {
    return static_cast<int>(std::count(fetches.begin(), fetches.end(), TestPackage::FileOf(path)));
  }

  TestPackage package;
  engine::testing::EngineFixture e;
  AssetBundleManager* manager = nullptr;
  std::vector<std::string> fetches;  // file names, in the order answered
  std::map<std::string, int> fetchFrames;
  std::set<std::string> failing;  // file names whose fetch fails
  std::vector<Answer> answers;
};

}  // namespace Game::ABSystem::testing
