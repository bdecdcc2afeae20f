#pragma once
// Checks the shipped configuration tables against every rule their readers
// rely on: row counts and orders, keys that must be unique or present,
// cross-table references, and the text forms that readers split. Each breach
// names the table, the 1-based row (0 for the table as a whole) and the field.
//
// The tables are read into GameJson's arrays exactly as the game reads them.
// The level scenes are read by the game's own scene reading, instantiated in
// the current engine (one is made for the check when none runs), and held to
// what the levels played on them need.

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

struct Breach {
  std::string table;
  int row = 0;  // 1-based; 0 = the whole table
  std::string field;
  std::string message;

  // "LevelConfig row 12, SceneId: ..." (the row and field parts left out when empty).
  std::string ToString() const;
};

class ContentCheck {
 public:
  // Reads "<name>.json" of every table from `folder` into GameJson's arrays.
  std::vector<Breach> LoadTables(const std::filesystem::path& folder);
  // Checks what GameJson's arrays hold now.
  std::vector<Breach> Run();
  // Checks the level scene of every SceneConfig row, read from
  // <content>/Assets/Project/Scenes/Levels/<SceneName>.kestle, against the tables in GameJson's arrays.
  std::vector<Breach> RunScenes(const std::filesystem::path& content);
  // Checks that <content> holds a template for every enemy the enemy table names and every template the
  // enemy manager loads for a battle.
  std::vector<Breach> RunTemplates(const std::filesystem::path& content);
  // Checks one scene's text against the levels played on the scene of `sceneRow` (its SceneConfig row, 1-based).
  std::vector<Breach> RunScene(int sceneRow, std::string_view sceneText, const std::filesystem::path& content);
  // Checks the templates the player's construction loads for the tables' skins and guns, read from
  // <content>/Assets/Project/Prefabs/: the body and hand of every skin, every gun's battle model,
  // muzzle flash and tracer, and the shell.
  std::vector<Breach> RunPlayerTemplates(const std::filesystem::path& content);

 private:
  void CheckLevels();
  void CheckLevelEnemies();
  void CheckEnemies();
  void CheckGuns();
  void CheckGunShop();
  void CheckDailyFeatures();
  void CheckShops();
  void CheckPlayer();
  void CheckTexts();
  void CheckScene(int sceneRow, std::string_view sceneText, const std::filesystem::path& content);
  // Parses, instantiates and checks one template; its breaches go under `where`.
  void CheckTemplate(const std::filesystem::path& content, const std::string& folder, const std::string& name,
                     const std::function<void(engine::GameObject&, const std::function<void(std::string)>&)>& check,
                     const Breach& where);
  void CheckBody(engine::GameObject& root, const std::function<void(std::string)>& complain);

  void Report(std::string_view table, int row, std::string_view field, std::string message);
  // Reports every row whose key an earlier row already has.
  template <class Row, class KeyOf>
  void RequireUnique(std::string_view table, const std::vector<Row>& rows, std::string_view field, KeyOf keyOf) {
    std::map<decltype(keyOf(rows.front())), int> firstRow;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      auto [it, added] = firstRow.emplace(keyOf(rows[i]), static_cast<int>(i) + 1);
      if (!added) Report(table, static_cast<int>(i) + 1, field, "repeats the key of row " + std::to_string(it->second));
    }
  }
  // Reports rows whose entry number is not their position (1, 2, 3, ...).
  template <class Row, class IdOf>
  void RequireEntryNumbers(std::string_view table, const std::vector<Row>& rows, std::string_view field, IdOf idOf) {
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (idOf(rows[i]) != static_cast<int>(i) + 1)
        Report(table, static_cast<int>(i) + 1, field, "entry ids must run 1, 2, 3, ... in row order");
  }

  std::vector<Breach> _breaches;
};
