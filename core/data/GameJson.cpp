/*
 * Turns table bundles into filled static arrays. Init resets the counters and sends one request
 * per name; each answer goes to ReceiveTable, which has LoadCallBack parse the text through
 * kTables and CountTable mark the table as received. The eighteenth distinct table runs the
 * completion, while a last answer that leaves tables missing runs the incomplete handler. kTables,
 * jsonNames and _received share one index, so a position means the same table in all three.
 */
#include "core/data/GameJson.h"

#include <algorithm>

#include "core/assets/AssetBundleManager.h"
#include "engine/core/Debug.h"
#include "engine/io/JsonUtility.h"

namespace {

using Parser = bool (*)(std::string_view json, std::string* error);

// The target array is a template argument, so each table gets a plain function of the common
// Parser type, which a constexpr row can hold without any captured state.
template <class T, std::vector<T>* Rows>
bool ParseTable(std::string_view json, std::string* error) {
  return engine::JsonUtility::FromJsonArray(json, *Rows, error);
}

struct Table {
  std::string_view name;
  Parser parse;
};

// The tables in load order, each with the parser that fills its array.
constexpr std::array<Table, GameJson::kTableCount> kTables{{
    {"Language", ParseTable<LanguageStruct, &GameJson::LanguageJson>},
    {"SceneConfig", ParseTable<SceneConfigStruct, &GameJson::SceneConfigJson>},
    {"LevelConfig", ParseTable<LevelConfigStruct, &GameJson::LevelConfigJson>},
    {"LvReward", ParseTable<LvRewardStruct, &GameJson::LvRewardConfigJson>},
    {"GunConfig", ParseTable<GunConfigStruct, &GameJson::GunConfigJson>},
    {"EnemyConfig", ParseTable<EnemyConfigStruct, &GameJson::EnemyConfigJson>},
    {"PlayerLevelConfig", ParseTable<PlayerLevelConfigStruct, &GameJson::PlayerLevelConfigJson>},
    {"PlayerConfig", ParseTable<PlayerConfigStruct, &GameJson::PlayerConfigJson>},
    {"ChapterConfig", ParseTable<ChapterConfigStruct, &GameJson::ChapterConfigJson>},
    {"GunUseConfig", ParseTable<GunUseConfigStruct, &GameJson::GunUseConfigJson>},
    {"MissionConfig", ParseTable<MissionConfigStruct, &GameJson::MissionConfigJson>},
    {"GunShopConfig", ParseTable<GunShopConfigStruct, &GameJson::GunShopConfigJson>},
    {"LevelEnemyConfig", ParseTable<LevelEnemyConfigStruct, &GameJson::LevelEnemyConfigJson>},
    {"OnlineBoxConfig", ParseTable<OnlineBoxConfigStruct, &GameJson::OnlineBoxConfigJson>},
    {"SignInConfig", ParseTable<SignInConfigStruct, &GameJson::SignInConfigJson>},
    {"ShopConfig", ParseTable<ShopConfigStruct, &GameJson::ShopConfigJson>},
    {"DiamondShopConfig", ParseTable<DiamondShopConfigStruct, &GameJson::DiamondShopConfigJson>},
    {"GoldRewardConfig", ParseTable<GoldRewardConfigStruct, &GameJson::GoldRewardConfigJson>},
}};

// Position of a table name in kTables, or kTableCount.
std::size_t TableIndex(std::string_view name) {
  auto it = std::find_if(kTables.begin(), kTables.end(), [name](const Table& table) { return table.name == name; });
  return static_cast<std::size_t>(it - kTables.begin());
}

}  // namespace

const std::array<std::string_view, GameJson::kTableCount> GameJson::jsonNames = [] {
  std::array<std::string_view, kTableCount> names{};
  for (std::size_t i = 0; i < kTableCount; ++i) names[i] = kTables[i].name;
  return names;
}();

std::string GameJson::BundlePath(std::string_view key) {
  return std::string(kBundlePrefix) + std::string(key) + kBundleSuffix;
}

void GameJson::Init(std::function<void()> callBack, engine::Object* user, MissingHandler onIncomplete) {
  userObj = user;
  if (!user) engine::Debug::LogError("GameJson: Init without a user object; the table bundles are held by nobody");
  _initCallBack = std::move(callBack);
  _incompleteCallBack = std::move(onIncomplete);
  // The counters are cleared before the loop below, in which GetJson raises _requested once per
  // name.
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
        // With a user, the asset is requested in that object's name. Without one, the main object
        // is taken, and the cast gives null when it is not a text asset.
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
  if (!kTables[index].parse(json, &error)) {
    engine::Debug::LogError("GameJson: table " + std::string(key) + " does not parse: " + error);
    return false;
  }
  return true;
}

// The asset's own name picks the table; `key` serves only the log. If the bundle for GunConfig
// held an asset named GunUseConfig, GunUseConfig would be filled and GunConfig would stay missing.
// Failed answers are counted too, otherwise _answered would never reach _requested.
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
  // Needs a name LoadCallBack has accepted: an unknown one gives 18, past the end of _received.
  std::size_t index = TableIndex(name);
  if (_received[index]) return;  // a second copy of a table fills it again but counts once
  _received[index] = true;
  if (++_curConfigNums == static_cast<int>(kTableCount) && _initCallBack) {
    // Moved out and cleared before the call, so the callback can start a new Init without its new
    // handler being wiped afterwards, and a later table cannot run it again.
    auto callBack = std::move(_initCallBack);
    _initCallBack = nullptr;
    callBack();
  }
}

void GameJson::ReportIfAllAnswered() {
  // With 18 requests and one bad table, the first 17 answers return here; the eighteenth finds 18
  // answered but 17 counted and goes on to report.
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
