// Checks the configuration tables of a content folder and, given the content
// folder itself, its level scenes and the player's templates; every breach is printed and fails the run
// (exit 1), so bad content stops the build.
//   content_check <folder with the 18 table files> [<content folder>]
#include <iostream>

#include "core/app/GameSetup.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "tools/check/ContentCheck.h"

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::cerr << "usage: content_check <GameJson folder> [<content folder>]\n";
    return 2;
  }
  // The scenes are read by the game's own code, which logs what it finds wrong; the breaches say it once.
  engine::Debug::SetConsoleLevel(engine::LogLevel::None);
  engine::Engine engine;
  RegisterGame();
  ContentCheck check;
  std::vector<Breach> breaches = check.LoadTables(argv[1]);
  if (breaches.empty()) breaches = check.Run();
  if (breaches.empty() && argc == 3) breaches = check.RunScenes(argv[2]);
  if (breaches.empty() && argc == 3) breaches = check.RunTemplates(argv[2]);
  if (breaches.empty() && argc == 3) breaches = check.RunPlayerTemplates(argv[2]);
  for (const Breach& breach : breaches) std::cerr << "content check: " << breach.ToString() << "\n";
  if (!breaches.empty()) {
    std::cerr << "content check: " << breaches.size() << " breach(es) in " << argv[argc - 1] << "\n";
    return 1;
  }
  return 0;
}
