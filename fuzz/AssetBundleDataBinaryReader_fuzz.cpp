// The packed form of "dep.all".
#include "core/assets/AssetBundleDataBinaryReader.h"
#include "fuzz/ReaderFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Unlike the text target, this one instantiates the shared check with the binary reader.
  return FuzzDependencyReader<Game::ABSystem::AssetBundleDataBinaryReader>(data, size);
}
