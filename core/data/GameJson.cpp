#include "core/data/GameJson.h"

#include <algorithm>

#include "core/assets/AssetBundleManager.h"
#include "engine/core/Debug.h"
#include "engine/io/JsonUtility.h"

namespace {

using Parser = bool (*)(std::string_view json, std::string* error);

template <class T, std::vector<T>* Table>
bool ParseTable(std::string_view json, std::string* error) {
  return engine::JsonUtility::FromJsonArray(json, *Table, error);
}

// Parallel to jsonNames.
constexpr std::array<Parser, GameJson::kTableCount> kParsers{
    ParseTable<LanguageStruct, &GameJson::LanguageJson>,
    ParseTable<SceneConfigStruct, &GameJson::SceneConfigJson>,
    ParseTable<LevelConfigStruct, &GameJson::LevelConfigJson>,
    ParseTable<LvRewardStruct, &GameJson::LvRewardConfigJson>,
    ParseTable<GunConfigStruct, &GameJson::GunConfigJson>,
    ParseTable<EnemyConfigStruct, &GameJson::EnemyConfigJson>,
    ParseTable<PlayerLevelConfigStruct, &GameJson::PlayerLevelConfigJson>,
    ParseTable<PlayerConfigStruct, &GameJson::PlayerConfigJson>,
    ParseTable<ChapterConfigStruct, &GameJson::ChapterConfigJson>,
    ParseTable<GunUseConfigStruct, &GameJson::GunUseConfigJson>,
    ParseTable<MissionConfigStruct, &GameJson::MissionConfigJson>,
    ParseTable<GunShopConfigStruct, &GameJson::GunShopConfigJson>,
    ParseTable<LevelEnemyConfigStruct, &GameJson::LevelEnemyConfigJson>,
    ParseTable<OnlineBoxConfigStruct, &GameJson::OnlineBoxConfigJson>,
    ParseTable<SignInConfigStruct, &GameJson::SignInConfigJson>,
    ParseTable<ShopConfigStruct, &GameJson::ShopConfigJson>,
    ParseTable<DiamondShopConfigStruct, &GameJson::DiamondShopConfigJson>,
    ParseTable<GoldRewardConfigStruct, &GameJson::GoldRewardConfigJson>,
};

// Position of a table name in jsonNames, or kTableCount.
std::size_t TableIndex(std::string_view name) {
  auto it = std::find(GameJson::jsonNames.begin(), GameJson::jsonNames.end(), name);
  return static_cast<std::size_t>(it - GameJson::jsonNames.begin());
}

}  // namespace

const std::array<std::string_view, GameJson::kTableCount> GameJson::jsonNames{
    "Language",          "SceneConfig",     "LevelConfig",   "LvReward",     "GunConfig",         "EnemyConfig",
    "PlayerLevelConfig", "PlayerConfig",    "ChapterConfig", "GunUseConfig", "MissionConfig",     "GunShopConfig",
    "LevelEnemyConfig",  "OnlineBoxConfig", "SignInConfig",  "ShopConfig",   "DiamondShopConfig", "GoldRewardConfig",
};

std::string GameJson::BundlePath(std::string_view key) {
  return std::string(kBundlePrefix) + std::string(key) + kBundleSuffix;
}

void GameJson::Init(std::function<void()> callBack, engine::Object* user, MissingHandler onIncomplete) {
  userObj = user;
  if (!user) engine::Debug::LogError("GameJson: Init without a user object; the table bundles are held by nobody");
  _initCallBack = std::move(callBack);
  _incompleteCallBack = std::move(onIncomplete);
  _curConfigNums = 0;
  _received.fill(false);
  _requested = _answered = 0;
  for (std::string_view name : jsonNames) GetJson(std::string(name));
}

void GameJson::GetJson(const std::string& key) {
  ++_requested;
  // Answers always come on a later frame, so every request of Init is counted before the first answer.
  Game::ABSystem::AssetBundleManager::Instance()->Load(
      BundlePath(key), 0, [this, key](std::shared_ptr<Game::ABSystem::AssetBundleInfo> info) {
        std::shared_ptr<engine::TextAsset> text;
        if (info && userObj)
          text = info->Require<engine::TextAsset>(userObj.get());
        else if (info)
          text = std::dynamic_pointer_cast<engine::TextAsset>(info->mainObject());
        ReceiveTable(key, text);
      });
}

bool GameJson::LoadCallBack(std::string_view key, std::string_view json) {
  std::size_t index = TableIndex(key);
  if (index == kTableCount) {
    engine::Debug::LogError("GameJson: '" + std::string(key) + "' is not a configuration table; ignored");
    return false;
  }
  std::string error;
  if (!kParsers[index](json, &error)) {
    engine::Debug::LogError("GameJson: table " + std::string(key) + " does not parse: " + error);
    return false;
  }
  return true;
}

void GameJson::ReceiveTable(const std::string& key, const std::shared_ptr<engine::TextAsset>& asset) {
  ++_answered;
  if (!asset) {
    engine::Debug::LogError("GameJson: table " + key + " could not be loaded or holds no text asset");
  } else if (LoadCallBack(asset->name(), asset->text)) {
    CountTable(asset->name());
  }
  ReportIfAllAnswered();
}

void GameJson::CountTable(std::string_view name) {
  std::size_t index = TableIndex(name);
  if (_received[index]) return;  // a second copy of a table fills it again but counts once
  _received[index] = true;
  if (++_curConfigNums == static_cast<int>(kTableCount) && _initCallBack) {
    auto callBack = std::move(_initCallBack);
    _initCallBack = nullptr;
    callBack();
  }
}

void GameJson::ReportIfAllAnswered() {
  if (_answered != _requested || _curConfigNums == static_cast<int>(kTableCount)) return;
  std::vector<std::string> missing = MissingTables();
  std::string names;
  for (const auto& name : missing) names += (names.empty() ? "" : ", ") + name;
  engine::Debug::LogError("GameJson: every table request was answered but these tables are missing: " + names);
  if (_incompleteCallBack) {
    auto onIncomplete = std::move(_incompleteCallBack);
    _incompleteCallBack = nullptr;
    onIncomplete(missing);
  }
}

std::vector<std::string> GameJson::MissingTables() const {
  std::vector<std::string> missing;
  for (std::size_t i = 0; i < kTableCount; ++i)
    if (!_received[i]) missing.emplace_back(jsonNames[i]);
  return missing;
}
