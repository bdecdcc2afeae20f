// The player's stored progress as the key-value store hands it back: each
// input line is one entry, "i key=whole number", "f key=number" or
// "s key=text". The store holds those entries alone; then every persisted
// manager loads from it, as at start-up, and the whole progress is saved
// again, as when the game goes to the background.
#include <cstdlib>
#include <string>

#include "core/data/GameDataManager.h"
#include "engine/io/KeyValueStore.h"
#include "fuzz/FuzzGame.h"

namespace {

void Store(engine::KeyValueStore& store, std::string_view line) {
  const std::size_t equals = line.find('=');
  if (line.size() < 2 || line[1] != ' ' || equals == std::string_view::npos) return;
  const std::string key(line.substr(2, equals - 2));
  const std::string value(line.substr(equals + 1));
  switch (line[0]) {
    case 'i':
      store.SetInt(key, static_cast<int>(std::strtol(value.c_str(), nullptr, 10)));
      break;
    case 'f':
      store.SetFloat(key, std::strtof(value.c_str(), nullptr));
      break;
    case 's':
      store.SetString(key, value);
      break;
    default:
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  [[maybe_unused]] static const bool tables = [] {
    fuzz::FuzzGame::Get();
    fuzz::FuzzGame::LoadShippedTables();
    return true;
  }();
  engine::KeyValueStore& store = engine::KeyValueStore::Default();
  store.DeleteAll();
  std::string_view text = fuzz::Text(data, size);
  while (!text.empty()) Store(store, fuzz::TakeLine(text));

  GameDataManager& progress = GameDataManager::Instance();
  progress.InitData();
  using namespace PersistedManagers;
  for (const PersistedManager* later : {&kStrength, &kChapter, &kGetDiamonds, &kWeaponShop, &kGuidance, &kSkill}) {
    progress.LoadManager(*later);
  }
  fuzz::FuzzGame::Get().Frame();  // what the loads asked of the bundles is answered (none is there)
  progress.SaveData();
  return 0;
}
