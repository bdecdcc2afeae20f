// The enemies' templates: every SkinValue of the enemy table, and every
// template the enemy manager requests for a battle (the eight enemy templates,
// the shared hit, projectile, warning and marker templates and the boss
// level's three), must be a file of the content folder. A name that no
// content provides would only show up as an error when a battle loads.
#include "combat/enemies/EnemyData.h"
#include "combat/enemies/EnemyManager.h"
#include "core/data/GameJson.h"
#include "tools/check/ContentCheck.h"
#include "tools/check/ContentRules.h"

namespace {

namespace fs = std::filesystem;

bool Provides(const fs::path& content, const std::string& asset) { return fs::is_regular_file(FileOfAsset(content, asset)); }

}  // namespace

std::vector<Breach> ContentCheck::RunTemplates(const fs::path& content) {
  _breaches.clear();
  const auto& rows = GameJson::EnemyConfigJson;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string asset = EnemyManager::EnemyTemplatePath(rows[i].SkinValue);
    if (!Provides(content, asset))
      Report("EnemyConfig", static_cast<int>(i) + 1, "SkinValue",
             "\"" + rows[i].SkinValue + "\" names no template: " + FileOfAsset(content, asset).string() + " is missing");
  }
  std::vector<std::string> loaded;
  for (const std::string& name : EnemyData::EnemyResourcePath) loaded.push_back(EnemyManager::EnemyTemplatePath(name));
  for (const auto* paths : {&EnemyManager::SharedTemplatePaths(), &EnemyManager::BossTemplatePaths()})
    loaded.insert(loaded.end(), paths->begin(), paths->end());
  for (const std::string& asset : loaded) {
    if (!Provides(content, asset))
      Report("Enemy templates", 0, asset, "loaded for every battle, but " + FileOfAsset(content, asset).string() +
                                              " is missing");
  }
  return _breaches;
}
