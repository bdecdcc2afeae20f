/*
 * Loads the configuration tables into GameJson's arrays and runs the table checks over them,
 * gathering breaches in one shared list. LoadTables comes before Run, which looks only at what the
 * arrays already hold. Each clears the list first and returns a copy, so load breaches must be
 * kept by the caller before Run.
 */
#include "tools/check/ContentCheck.h"

#include <fstream>
#include <sstream>

#include "core/data/GameJson.h"

std::string Breach::ToString() const {
  std::string text = table;
  if (row > 0) text += " row " + std::to_string(row);
  if (!field.empty()) text += ", " + field;
  return text + ": " + message;
}

std::vector<Breach> ContentCheck::LoadTables(const std::filesystem::path& folder) {
  _breaches.clear();
  for (std::string_view name : GameJson::jsonNames) {
    std::filesystem::path file = folder / (std::string(name) + ".json");
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      Report(name, 0, "", "no file " + file.string());
      // Goes on to the next table, so one run names every missing file.
      continue;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (!GameJson::LoadCallBack(name, text.str())) Report(name, 0, "", "does not parse (see the log above)");
  }
  return _breaches;
}

std::vector<Breach> ContentCheck::Run() {
  _breaches.clear();
  CheckLevels();
  CheckLevelEnemies();
  CheckEnemies();
  CheckGuns();
  CheckGunShop();
  CheckDailyFeatures();
  CheckShops();
  CheckPlayer();
  CheckTexts();
  return _breaches;
}

void ContentCheck::Report(std::string_view table, int row, std::string_view field, std::string message) {
  _breaches.push_back({std::string(table), row, std::string(field), std::move(message)});
}
