/*
 * Checks how the packed dependency file is turned into lookup tables, for well-formed files and
 * for damaged ones. Good input comes from the packer's own writer, so writer and reader are tested
 * against each other; faulty input is put together byte by byte with Packed and RecordBytes. A
 * record refers to bundles by index into a name table at the front of the file. Damage is expected
 * to show up as a log line and fewer entries, so tests compare both the table size and the
 * captured log.
 */
#include "core/assets/AssetBundleDataBinaryReader.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/io/ByteWriter.h"
#include "tools/pack/DependencyFileWriter.h"

namespace Game::ABSystem {
namespace {

using engine::LogLevel;

// Forty equal characters and the extension, so a single character tells the bundles of a test
// apart.
std::string Name(char digit) { return std::string(40, digit) + ".strundle"; }

AssetBundleData Data(const std::string& debugName, const std::string& fullName, const std::string& shortName,
                     std::vector<std::string> deps = {}) {
  // The struct takes the full name first and the debug name fourth, unlike the parameters, so mind
  // the order when changing either.
  return {fullName, shortName, "hash", debugName, AssetBundleExportType::Root, std::move(deps)};
}

AssetBundleDataBinaryReader Read(const std::vector<std::uint8_t>& bytes) {
  AssetBundleDataBinaryReader reader;
  reader.Read(bytes);
  return reader;
}

class AssetBundleDataBinaryReaderTest : public ::testing::Test {
 protected:
  // Many tests provoke errors on purpose; the console is silenced for them, while the sink still
  // captures the lines that are checked.
  AssetBundleDataBinaryReaderTest() { engine::Debug::SetConsoleLevel(LogLevel::None); }
  engine::MemoryLogSink log;
};

TEST_F(AssetBundleDataBinaryReaderTest, ReadsWhatThePackerWritesWithTheTablesQuirks) {
  // The second and third records share a full name, and the first and second share a short name,
  // so one file shows both collision rules. They differ: by full name a later record replaces an
  // earlier one, by short name the earlier one stays.
  auto reader =
      Read(pack::WritePackedDependencyFile({Data("first", Name('a'), "same", {Name('b'), Name('c')}),
                                            Data("second", Name('b'), "same"), Data("third", Name('b'), "other")}));
  auto a = reader.GetAssetBundleInfo(Name('a'));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->debugName, "first");
  EXPECT_EQ(a->hash, "hash");
  EXPECT_EQ(a->compositeType, AssetBundleExportType::Root);
  EXPECT_EQ(a->dependencies, (std::vector<std::string>{Name('b'), Name('c')}));
  EXPECT_EQ(reader.GetFullName("same"), Name('a'));                     // the first short name wins
  EXPECT_EQ(reader.GetAssetBundleInfo(Name('b'))->debugName, "third");  // the last full name wins
  EXPECT_EQ(reader.GetFullName("other"), Name('b'));
  EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0);
}

// "ABDB", a name table of `names`, then `records` as raw bytes.
std::vector<std::uint8_t> Packed(const std::vector<std::string>& names, const std::vector<std::uint8_t>& records) {
  engine::ByteWriter out;
  out.WriteBytes(std::vector<std::uint8_t>{'A', 'B', 'D', 'B'});
  out.WriteI32(static_cast<std::int32_t>(names.size()));
  for (const auto& name : names) out.WriteString(name);
  // No record count is written: the records follow the name table directly and run to the end of
  // the bytes.
  out.WriteBytes(records);
  return std::move(out.bytes());
}

std::vector<std::uint8_t> RecordBytes(const std::string& debugName, std::int32_t nameIndex,
                                      std::vector<std::int32_t> deps) {
  engine::ByteWriter out;
  // The fields must keep the order the reader expects: debug name, name index, short name, hash,
  // type, dependency count, dependency indexes. The debug name is used as the short name too.
  out.WriteString(debugName);
  out.WriteI32(nameIndex);
  out.WriteString(debugName);
  out.WriteString("hash");
  out.WriteI32(1);
  out.WriteI32(static_cast<std::int32_t>(deps.size()));
  for (std::int32_t dep : deps) out.WriteI32(dep);
  return std::move(out.bytes());
}

TEST_F(AssetBundleDataBinaryReaderTest, IndexesOutsideTheNameTableAreSkipped) {
  std::vector<std::uint8_t> records = RecordBytes("outside", 7, {});
  // With two names in the table, 0 and 1 are the valid indexes. Of the dependencies 1, -1 and 9
  // only the first survives, while the record itself is kept.
  std::vector<std::uint8_t> good = RecordBytes("good", 0, {1, -1, 9});
  records.insert(records.end(), good.begin(), good.end());
  auto reader = Read(Packed({Name('a'), Name('b')}, records));
  // The skipped record comes first in the file, so finding the good one proves that its fields
  // were read past and the next record began at the right byte.
  ASSERT_EQ(reader.infoMap.size(), 1u);
  EXPECT_EQ(reader.GetAssetBundleInfo(Name('a'))->dependencies, std::vector<std::string>{Name('b')});
  EXPECT_TRUE(log.Contains("skipped the record outside: its name index 7", LogLevel::Warning));
  EXPECT_TRUE(log.Contains("skipped the dependency index -1", LogLevel::Warning));
  EXPECT_TRUE(log.Contains("skipped the dependency index 9", LogLevel::Warning));
}

TEST_F(AssetBundleDataBinaryReaderTest, BrokenFilesGiveEmptyOrPartialTablesAndALogLine) {
  std::vector<std::uint8_t> two =
      pack::WritePackedDependencyFile({Data("first", Name('a'), "a"), Data("second", Name('b'), "b")});
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    std::size_t kept;
    const char* logged;
  };
  // Counts are little-endian: four FF bytes are -1, and FF FF FF 7F is 2147483647, claimed by a
  // table that holds a single one-letter name. Dropping the last byte of a good file spoils its
  // second record only, so one bundle is kept.
  const Case cases[] = {
      {"no header", {'A', 'B', 'D', 'X', 0, 0, 0, 0}, 0, "no ABDB header"},
      {"too short for a header", {'A', 'B'}, 0, "no ABDB header"},
      {"negative name count", {'A', 'B', 'D', 'B', 0xFF, 0xFF, 0xFF, 0xFF}, 0, "no valid name count"},
      {"huge name count", {'A', 'B', 'D', 'B', 0xFF, 0xFF, 0xFF, 0x7F, 1, 'x'}, 0, "the name table is cut short"},
      {"last record cut short", std::vector<std::uint8_t>(two.begin(), two.end() - 1), 1, "a record is cut short"},
      {"huge dependency count",
       Packed({Name('a')},
              [] {
                engine::ByteWriter out;
                out.WriteString("d");
                out.WriteI32(0);
                out.WriteString("s");
                out.WriteString("h");
                out.WriteI32(1);
                // The largest 32-bit count with no index behind it: the reader has to notice the
                // missing data and not trust the number.
                out.WriteI32(0x7FFFFFFF);
                return std::move(out.bytes());
              }()),
       0, "a record is cut short or has a bad count"},
  };
  for (const Case& c : cases) {
    // Emptied for each case, so a line logged by an earlier one cannot satisfy the check.
    log.Clear();
    auto reader = Read(c.bytes);
    EXPECT_EQ(reader.infoMap.size(), c.kept) << c.name;
    EXPECT_TRUE(log.Contains(c.logged, LogLevel::Error)) << c.name;
  }
}

TEST_F(AssetBundleDataBinaryReaderTest, EveryTruncationReadsWithoutFault) {
  std::vector<std::uint8_t> bytes = pack::WritePackedDependencyFile(
      {Data("first", Name('a'), "a", {Name('b')}), Data("second", Name('b'), "b", {Name('a'), Name('c')})});
  // The full length is left out on purpose. Each shorter prefix lacks at least the last byte of
  // the second record, so at most the first can be complete.
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    AssetBundleDataBinaryReader reader;
    reader.Read(std::span(bytes.data(), size));
    EXPECT_LE(reader.infoMap.size(), 1u) << size;
  }
}

}  // namespace
}  // namespace Game::ABSystem
