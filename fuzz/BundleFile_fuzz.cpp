// Any bytes through the bundle container reader: it must reject or accept
// them without a crash, and every payload it accepts lies inside the input.
#include <cstdint>
#include <cstdlib>

#include "engine/io/BundleFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> bytes(data, size);
  std::string error;
  if (auto file = engine::BundleFile::Parse(bytes, error)) {
    for (const auto& entry : file->entries()) {
      if (!entry.payload.empty() &&
          (entry.payload.data() < data || entry.payload.data() + entry.payload.size() > data + size)) {
        std::abort();
      }
    }
  }
  return 0;
}
