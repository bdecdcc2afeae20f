#pragma once
// The 18 configuration tables, loaded once at start-up into static arrays
// whose records map to the JSON members by exact name. Readers take rows
// straight from the arrays, by position or through dictionaries of their own.
//
// Each table ships as the bundle "Assets.Project.GameJson.<name>.json" whose
// text asset carries the table's name. A table counts only when its name is
// one of the 18 and its text parsed; the completion runs once, when all 18
// distinct tables are in. When every request has been answered and some are
// still missing, they are logged by name and the incomplete handler runs.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/records/ChapterConfigStruct.h"
#include "core/data/records/DiamondShopConfigStruct.h"
#include "core/data/records/EnemyConfigStruct.h"
#include "core/data/records/GoldRewardConfigStruct.h"
#include "core/data/records/GunConfigStruct.h"
#include "core/data/records/GunShopConfigStruct.h"
#include "core/data/records/GunUseConfigStruct.h"
#include "core/data/records/LanguageStruct.h"
#include "core/data/records/LevelConfigStruct.h"
#include "core/data/records/LevelEnemyConfigStruct.h"
#include "core/data/records/LvRewardStruct.h"
#include "core/data/records/MissionConfigStruct.h"
#include "core/data/records/OnlineBoxConfigStruct.h"
#include "core/data/records/PlayerConfigStruct.h"
#include "core/data/records/PlayerLevelConfigStruct.h"
#include "core/data/records/SceneConfigStruct.h"
#include "core/data/records/ShopConfigStruct.h"
#include "core/data/records/SignInConfigStruct.h"
#include "core/framework/Singleton.h"
#include "engine/core/Asset.h"
#include "engine/core/Object.h"

class GameJson : public Singleton<GameJson> {
 public:
  static constexpr std::size_t kTableCount = 18;
  static constexpr const char* kBundlePrefix = "Assets.Project.GameJson.";
  static constexpr const char* kBundleSuffix = ".json";

  // The table names in load order.
  static const std::array<std::string_view, kTableCount> jsonNames;

  static inline std::vector<LanguageStruct> LanguageJson;
  static inline std::vector<SceneConfigStruct> SceneConfigJson;
  static inline std::vector<LevelConfigStruct> LevelConfigJson;
  static inline std::vector<LvRewardStruct> LvRewardConfigJson;
  static inline std::vector<GunConfigStruct> GunConfigJson;
  static inline std::vector<EnemyConfigStruct> EnemyConfigJson;
  static inline std::vector<PlayerLevelConfigStruct> PlayerLevelConfigJson;
  static inline std::vector<PlayerConfigStruct> PlayerConfigJson;
  static inline std::vector<ChapterConfigStruct> ChapterConfigJson;
  static inline std::vector<GunUseConfigStruct> GunUseConfigJson;
  static inline std::vector<MissionConfigStruct> MissionConfigJson;
  static inline std::vector<GunShopConfigStruct> GunShopConfigJson;
  static inline std::vector<LevelEnemyConfigStruct> LevelEnemyConfigJson;
  static inline std::vector<OnlineBoxConfigStruct> OnlineBoxConfigJson;
  static inline std::vector<SignInConfigStruct> SignInConfigJson;
  static inline std::vector<ShopConfigStruct> ShopConfigJson;
  static inline std::vector<DiamondShopConfigStruct> DiamondShopConfigJson;
  static inline std::vector<GoldRewardConfigStruct> GoldRewardConfigJson;

  using MissingHandler = std::function<void(const std::vector<std::string>& missingTables)>;

  // Requests every table; `callBack` runs once when all 18 are in, `onIncomplete`
  // once every request has been answered with some still missing. `user` keeps
  // the table bundles loaded.
  void Init(std::function<void()> callBack, engine::Object* user, MissingHandler onIncomplete = nullptr);
  // Requests the bundle of one table.
  void GetJson(const std::string& key);
  // The answer to the request for `key`: the bundle's text asset, or none
  // when the bundle is missing or holds no text.
  void ReceiveTable(const std::string& key, const std::shared_ptr<engine::TextAsset>& asset);
  // Parses `json` into the table named `key`; false (logged) for a name that
  // is no table or a text that does not parse, which leaves the table as it was.
  static bool LoadCallBack(std::string_view key, std::string_view json);

  // The bundle path of a table: "Assets.Project.GameJson." + name + ".json".
  static std::string BundlePath(std::string_view key);
  // Distinct tables in so far.
  int curConfigNums() const { return _curConfigNums; }
  std::vector<std::string> MissingTables() const;

 private:
  friend class Singleton<GameJson>;
  GameJson() = default;

  void CountTable(std::string_view name);
  void ReportIfAllAnswered();

  std::function<void()> _initCallBack;
  MissingHandler _incompleteCallBack;
  int _curConfigNums = 0;
  std::array<bool, kTableCount> _received{};
  int _requested = 0;
  int _answered = 0;
  engine::Ref<engine::Object> userObj;
};
