#pragma once
// Runs a "dep.all" reader over any bytes and looks every record up again,
// with the log kept quiet.

#include <cstdint>
#include <cstdlib>
#include <span>

#include "core/assets/AssetBundleDataReader.h"
#include "engine/core/Debug.h"

template <class Reader>
int FuzzDependencyReader(const std::uint8_t* data, std::size_t size) {
  [[maybe_unused]] static const bool quiet = [] {
    engine::Debug::SetConsoleLevel(engine::LogLevel::None);
    return true;
  }();
  Reader reader;
  reader.Read(std::span<const std::uint8_t>(data, size));
  for (const auto& [fullName, record] : reader.infoMap) {
    if (!Game::ABSystem::AssetBundleDataReader::IsBundleFileName(fullName)) std::abort();
    if (reader.GetAssetBundleInfoByShortName(record->shortName) == nullptr) std::abort();
  }
  return 0;
}
