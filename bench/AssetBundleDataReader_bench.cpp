// Reading a "dep.all" of 2,000 records, in each form. Target: at most 2 ms.

#include <benchmark/benchmark.h>

#include <memory>

#include "core/assets/AssetBundleDataBinaryReader.h"
#include "tools/pack/DependencyFileWriter.h"
#include "tools/pack/Packer.h"

namespace Game::ABSystem {
namespace {

constexpr int kRecords = 2000;

// Like the game's: every bundle names a few of the ones before it.
std::vector<AssetBundleData> Records() {
  std::vector<AssetBundleData> records;
  for (int i = 0; i < kRecords; ++i) {
    std::string path = "Assets.Project.Prefabs.Effect.Effect" + std::to_string(i) + ".prefab";
    AssetBundleData record{pack::BundleFileName(path),  path, std::string(40, 'f'), path,
                           AssetBundleExportType::Root, {}};
    for (int d = 1; d <= 3 && i - d * 7 >= 0; ++d) record.dependencies.push_back(records[i - d * 7].fullName);
    records.push_back(std::move(record));
  }
  return records;
}

// The tables live for the whole run: their teardown is not part of the read.
template <class Reader>
void ReadAll(benchmark::State& state, const std::vector<std::uint8_t>& bytes) {
  for (auto _ : state) {
    auto reader = std::make_unique<Reader>();
    reader->Read(bytes);
    state.PauseTiming();
    if (reader->infoMap.size() != kRecords) state.SkipWithError("records lost");
    reader.reset();
    state.ResumeTiming();
  }
}

void BM_ReadPackedDependencyFile(benchmark::State& state) {
  ReadAll<AssetBundleDataBinaryReader>(state, pack::WritePackedDependencyFile(Records()));
}
BENCHMARK(BM_ReadPackedDependencyFile)->Unit(benchmark::kMillisecond);

void BM_ReadTextDependencyFile(benchmark::State& state) {
  ReadAll<AssetBundleDataReader>(state, pack::WriteTextDependencyFile(Records()));
}
BENCHMARK(BM_ReadTextDependencyFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Game::ABSystem
