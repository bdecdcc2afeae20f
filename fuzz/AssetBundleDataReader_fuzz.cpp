// The text form of "dep.all".
#include "fuzz/ReaderFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return FuzzDependencyReader<Game::ABSystem::AssetBundleDataReader>(data, size);
}
