// De-scrambling a bundle in place. Target: at least 2 GB/s on one core (an
// XOR over bytes should run near memory speed).

#include <benchmark/benchmark.h>

#include <vector>

#include "core/assets/RunTimeEncrypt.h"

namespace Game::ABSystem {
namespace {

void BM_RunTimeEncryptDescramble(benchmark::State& state) {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(state.range(0)), 0x5A);
  for (auto _ : state) {
    RunTimeEncrypt::EncyptOrDesAssetBunlde(bytes);
    benchmark::DoNotOptimize(bytes.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_RunTimeEncryptDescramble)->Arg(64 << 10)->Arg(4 << 20)->Arg(64 << 20);

}  // namespace
}  // namespace Game::ABSystem
