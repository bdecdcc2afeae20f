/*
 * Builds the one engine the fuzz targets share and loads the shipped tables for targets that ask
 * for them.
 */
#include "fuzz/FuzzGame.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "core/data/GameJson.h"
#include "engine/core/Debug.h"
#include "engine/io/DataFolder.h"

namespace fuzz {
namespace {

engine::Engine::Options Quiet() {
  engine::Debug::SetConsoleLevel(engine::LogLevel::None);
  engine::DataFolder::SetOverride("/dev/null/sandbag-fuzz");  // below a file: never made
  return {};
}

}  // namespace

// Quiet() is the argument, so the log level and folder override are in place before the engine is
// constructed.
FuzzGame::FuzzGame() : engine_(Quiet()) {}

FuzzGame& FuzzGame::Get() {
  // Never deleted, so no engine teardown runs at process exit.
  static FuzzGame* const game = new FuzzGame();
  return *game;
}

void FuzzGame::LoadShippedTables() {
  for (std::string_view name : GameJson::jsonNames) {
    std::ifstream file(std::string(SANDBAG_TABLES_DIR) + "/" + std::string(name) + ".json");
    std::stringstream text;
    text << file.rdbuf();
    if (!GameJson::LoadCallBack(name, text.str())) std::abort();  // the shipped tables always parse
  }
}

}  // namespace fuzz
