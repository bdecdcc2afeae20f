/*
 * Writes the same three records once in the packed form and once in the text form, reads each back
 * with the reader for that form, and compares the results field by field with the originals. Both
 * readers are walked through pointers to their common base, so the two forms are held to the same
 * expectations.
 */
#include "tools/pack/DependencyFileWriter.h"

#include <gtest/gtest.h>

#include "core/assets/AssetBundleDataBinaryReader.h"

namespace pack {
namespace {

using Game::ABSystem::AssetBundleDataBinaryReader;
using Game::ABSystem::AssetBundleDataReader;
using Game::ABSystem::AssetBundleExportType;

// Forty copies of one character plus the extension, so Name('b') in a dependency list plainly
// points at the record made with Name('b').
std::string Name(char digit) { return std::string(40, digit) + ".strundle"; }

TEST(DependencyFileWriter, BothFormsReadBackWhole) {
  // Between them the records have two, zero and one dependencies and three different export types,
  // and b is named by both others.
  std::vector<AssetBundleData> records = {
      {Name('a'),
       "assets.project.a.prefab",
       "1111",
       "Assets.Project.A.prefab",
       AssetBundleExportType::Root,
       {Name('b'), Name('c')}},
      {Name('b'), "assets.project.b.png", "2222", "Assets.Project.B.png", AssetBundleExportType::Asset, {}},
      {Name('c'),
       "assets.project.c.wav",
       "3333",
       "Assets.Project.C.wav",
       AssetBundleExportType::RootAsset,
       {Name('b')}},
  };
  std::vector<std::uint8_t> packed = WritePackedDependencyFile(records);
  std::vector<std::uint8_t> text = WriteTextDependencyFile(records);
  EXPECT_EQ(std::string(packed.begin(), packed.begin() + 4), "ABDB");
  EXPECT_EQ(std::string(text.begin(), text.begin() + 6), "ABDT\r\n");
  AssetBundleDataBinaryReader fromPacked;
  fromPacked.Read(packed);
  AssetBundleDataReader fromText;
  fromText.Read(text);
  const AssetBundleDataReader* readers[] = {&fromPacked, &fromText};
  for (const AssetBundleDataReader* reader : readers) {
    ASSERT_EQ(reader->infoMap.size(), records.size());
    for (const AssetBundleData& record : records) {
      auto read = reader->GetAssetBundleInfoByShortName(record.shortName);
      // Stops before the dereferences below when a record was lost.
      ASSERT_NE(read, nullptr) << record.debugName;
      EXPECT_EQ(read->fullName, record.fullName);
      EXPECT_EQ(read->debugName, record.debugName);
      EXPECT_EQ(read->hash, record.hash);
      EXPECT_EQ(read->compositeType, record.compositeType);
      EXPECT_EQ(read->dependencies, record.dependencies);
    }
  }
}

}  // namespace
}  // namespace pack
