// Save of 500 changed keys, commit included. Target: at most 10 ms.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/io/KeyValueStore.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

constexpr int kChangedKeys = 500;

void BM_KeyValueStoreSave500ChangedKeys(benchmark::State& state) {
  TempFolder folder;
  KeyValueStore store(folder / "prefs.db");
  std::vector<std::string> keys;
  for (int i = 0; i < kChangedKeys; ++i) keys.push_back("key" + std::to_string(i));
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ++round;
    // A mix like the game's: counters, sensitivities and records joined into text.
    for (int i = 0; i < kChangedKeys; ++i) {
      switch (i % 3) {
        case 0:
          store.SetInt(keys[i], round + i);
          break;
        case 1:
          store.SetFloat(keys[i], static_cast<float>(round) * 0.5f + static_cast<float>(i));
          break;
        default:
          store.SetString(keys[i], std::to_string(round) + ":" + std::to_string(i) + ",1:2,3:4");
          break;
      }
    }
    state.ResumeTiming();
    if (!store.Save()) state.SkipWithError("Save failed");
  }
}
BENCHMARK(BM_KeyValueStoreSave500ChangedKeys)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace engine
