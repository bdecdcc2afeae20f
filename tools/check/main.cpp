// Checks the configuration tables of a content folder; every breach is
// printed and fails the run (exit 1), so a bad table stops the build.
//   content_check <folder with the 18 table files>
#include <iostream>

#include "tools/check/ContentCheck.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: content_check <GameJson folder>\n";
    return 2;
  }
  ContentCheck check;
  std::vector<Breach> breaches = check.LoadTables(argv[1]);
  if (breaches.empty()) breaches = check.Run();
  for (const Breach& breach : breaches) std::cerr << "content check: " << breach.ToString() << "\n";
  if (!breaches.empty()) {
    std::cerr << "content check: " << breaches.size() << " breach(es) in " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
