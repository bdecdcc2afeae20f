/*
 * Checks how the text form of the dependency file is turned into lookup tables by full name and by
 * short name. Record builds the lines of one bundle, Read feeds the text to a fresh reader, and
 * the tests then query the tables and the captured log. Two kinds of trouble are kept apart: a
 * name that is not acceptable drops just that entry and reading goes on, whereas a malformed
 * number or a missing line ends the reading but keeps the records before it.
 */
#include "core/assets/AssetBundleDataReader.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"

namespace Game::ABSystem {
namespace {

using engine::LogLevel;

// Forty hexadecimal digits and the extension are what the reader accepts as a bundle file name, so
// pass a character from 0-9, a-f or A-F.
std::string Name(char digit) { return std::string(40, digit) + ".strundle"; }

// A text record: debugName, fullName, shortName, hash, type, count, deps, the ignored line.
std::string Record(const std::string& debugName, const std::string& fullName, const std::string& shortName,
                   std::vector<std::string> deps = {}, const std::string& ignored = "") {
  // The count line is taken from deps, so this helper cannot produce a wrong count; tests that
  // need one write the lines out by hand.
  std::string text =
      debugName + "\r\n" + fullName + "\r\n" + shortName + "\r\nh\r\n1\r\n" + std::to_string(deps.size()) + "\r\n";
  for (const std::string& dep : deps) text += dep + "\r\n";
  return text + ignored + "\r\n";
}

AssetBundleDataReader Read(const std::string& text) {
  AssetBundleDataReader reader;
  // The reader works on bytes, so the characters are viewed as such, without a copy and without a
  // terminating zero.
  reader.Read(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  return reader;
}

class AssetBundleDataReaderTest : public ::testing::Test {
 protected:
  // Faulty input is part of these tests, so its log lines go to the sink alone and not to the
  // console.
  AssetBundleDataReaderTest() { engine::Debug::SetConsoleLevel(LogLevel::None); }
  engine::MemoryLogSink log;
};

TEST_F(AssetBundleDataReaderTest, ReadsEveryFieldOfARecord) {
  // Written out in full, with a different value in each field, so that two swapped fields would be
  // noticed. The 3 is the type and the 2 is the number of dependency lines.
  auto reader = Read("ABDT\r\nAssets.Project.A.json\r\n" + Name('a') +
                     "\r\nassets.project.a.json\r\n0123\r\n3\r\n2\r\n" + Name('b') + "\r\n" + Name('c') + "\r\n\r\n");
  auto record = reader.GetAssetBundleInfo(Name('a'));
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->debugName, "Assets.Project.A.json");
  EXPECT_EQ(record->shortName, "assets.project.a.json");
  EXPECT_EQ(record->hash, "0123");
  EXPECT_EQ(record->compositeType, AssetBundleExportType::RootAsset);
  EXPECT_EQ(record->dependencies, (std::vector<std::string>{Name('b'), Name('c')}));
  EXPECT_EQ(reader.GetFullName("assets.project.a.json"), Name('a'));
  // Both lookups lead to the same record object, not to two equal ones.
  EXPECT_EQ(reader.GetAssetBundleInfoByShortName("assets.project.a.json"), record);
  EXPECT_EQ(reader.GetAssetBundleInfo(""), nullptr);
  EXPECT_EQ(reader.GetAssetBundleInfoByShortName("assets.project.b.json"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

TEST_F(AssetBundleDataReaderTest, QuirksOfTheTextForm) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::pair<std::string, std::string>> expected;  // full name, debugName
  };
  // After the four header letters two characters are skipped whatever they are. With CR LF that is
  // the line end; with LF alone the second one is the f of "first", which leaves "irst". A
  // byte-order mark before the header is passed over, and a lone CR ends a line as well. A record
  // ends with one line whose content does not matter, so an additional blank line is read as the
  // next debug name and ends the file before "second".
  const Case cases[] = {
      {"header with CR LF", "ABDT\r\n" + Record("first", Name('a'), "a"), {{Name('a'), "first"}}},
      {"header with LF loses a character", "ABDT\n" + Record("first", Name('a'), "a"), {{Name('a'), "irst"}}},
      {"byte-order mark",
       "\xEF\xBB\xBF"
       "ABDT\r\n" +
           Record("first", Name('a'), "a"),
       {{Name('a'), "first"}}},
      {"one ignored line after a record without dependencies",
       "ABDT\r\n" + Record("first", Name('a'), "a", {}, "anything") + Record("second", Name('b'), "b"),
       {{Name('a'), "first"}, {Name('b'), "second"}}},
      {"carriage returns only", "ABDT\r\nfirst\r" + Name('a') + "\ra\rh\r1\r0\r\r", {{Name('a'), "first"}}},
      {"an empty debugName ends the file",
       "ABDT\r\n" + Record("first", Name('a'), "a") + "\r\n" + Record("second", Name('b'), "b"),
       {{Name('a'), "first"}}},
      {"the last record of a full name is the one found",
       "ABDT\r\n" + Record("first", Name('a'), "a") + Record("second", Name('a'), "b"),
       {{Name('a'), "second"}}},
      {"the last ignored line may be missing",
       "ABDT\r\nfirst\r\n" + Name('a') + "\r\na\r\nh\r\n1\r\n0",
       {{Name('a'), "first"}}},
  };
  for (const Case& c : cases) {
    auto reader = Read(c.text);
    // Comparing the size first means that the lookups below prove the exact content, with no
    // additional entries.
    ASSERT_EQ(reader.infoMap.size(), c.expected.size()) << c.name;
    for (const auto& [fullName, debugName] : c.expected) {
      auto record = reader.GetAssetBundleInfo(fullName);
      ASSERT_NE(record, nullptr) << c.name;
      EXPECT_EQ(record->debugName, debugName) << c.name;
    }
  }
}

TEST_F(AssetBundleDataReaderTest, FirstRecordOfAShortNameKeepsIt) {
  auto reader = Read("ABDT\r\n" + Record("first", Name('a'), "same") + Record("second", Name('b'), "same"));
  EXPECT_EQ(reader.GetFullName("same"), Name('a'));
  // Losing the short name does not cost the second record its place: it can still be found by its
  // full name.
  EXPECT_NE(reader.GetAssetBundleInfo(Name('b')), nullptr);
}

TEST_F(AssetBundleDataReaderTest, FaultStopsReadingAndKeepsTheRecordsBefore) {
  struct Case {
    const char* name;
    std::string tail;
    const char* logged;
    bool last = false;  // nothing follows it
  };
  // The tail follows one good record. The count of 2000000000 exceeds the lines that are left, so
  // the reader runs into the end of the text while collecting dependencies.
  const Case cases[] = {
      {"count not a number", "second\r\n" + Name('b') + "\r\nb\r\nh\r\n1\r\ntwo\r\n", "not a decimal number"},
      {"negative count", "second\r\n" + Name('b') + "\r\nb\r\nh\r\n1\r\n-1\r\n", "not a decimal number"},
      {"type not a number", "second\r\n" + Name('b') + "\r\nb\r\nh\r\nRoot\r\n0\r\n", "not a decimal number"},
      {"record cut short", "second\r\n" + Name('b') + "\r\n", "is cut short", true},
      {"dependencies cut short", "second\r\n" + Name('b') + "\r\nb\r\nh\r\n1\r\n2000000000\r\nx\r\n",
       "cut short in its dependencies"},
  };
  for (const Case& c : cases) {
    log.Clear();
    // A sound third record normally follows the fault, to show that reading stops there and does
    // not pick up again. It is left out for the record cut short, because its lines would be taken
    // for the missing fields.
    auto reader = Read("ABDT\r\n" + Record("first", Name('a'), "a") + c.tail +
                       (c.last ? std::string() : Record("third", Name('c'), "c")));
    EXPECT_EQ(reader.infoMap.size(), 1u) << c.name;
    EXPECT_NE(reader.GetAssetBundleInfo(Name('a')), nullptr) << c.name;
    EXPECT_TRUE(log.Contains(c.logged, LogLevel::Error)) << c.name;
    EXPECT_TRUE(log.Contains("keeping the 1 bundles read before it")) << c.name;
  }
}

TEST_F(AssetBundleDataReaderTest, OnlyBundleFileNamesAreEntered) {
  for (const char* bad : {"../../etc/passwd", "/abs.strundle", "short.strundle", "dep.all", ""}) {
    EXPECT_FALSE(AssetBundleDataReader::IsBundleFileName(bad)) << bad;
  }
  // The length is right here, but g is not a hexadecimal digit.
  EXPECT_FALSE(AssetBundleDataReader::IsBundleFileName(std::string(40, 'g') + ".strundle"));
  // A valid name with something after it is refused, so the whole string has to match and not just
  // its beginning.
  EXPECT_FALSE(AssetBundleDataReader::IsBundleFileName(std::string(40, 'a') + ".strundle/.."));
  EXPECT_TRUE(AssetBundleDataReader::IsBundleFileName("0123456789abcdefABCDEF0123456789abcdef01.strundle"));

  // A bad full name drops the whole record, its short name included, so "evil" resolves to
  // nothing. A bad dependency is left out of the list while its record stays.
  auto reader = Read("ABDT\r\n" + Record("evil", "../evil.strundle", "evil") +
                     Record("good", Name('a'), "a", {"../../x", Name('b')}));
  EXPECT_EQ(reader.infoMap.size(), 1u);
  EXPECT_EQ(reader.GetFullName("evil"), "");
  EXPECT_EQ(reader.GetAssetBundleInfo(Name('a'))->dependencies, std::vector<std::string>{Name('b')});
  EXPECT_TRUE(log.Contains("skipped the bundle '../evil.strundle' (evil): not a bundle file name", LogLevel::Warning));
  EXPECT_TRUE(log.Contains("skipped the dependency '../../x'", LogLevel::Warning));
}

TEST_F(AssetBundleDataReaderTest, WithoutItsHeaderNothingIsRead) {
  // The header of the binary form, followed by a record that would otherwise be readable: the
  // first four letters alone decide.
  auto reader = Read("ABDB\r\n" + Record("first", Name('a'), "a"));
  EXPECT_TRUE(reader.infoMap.empty());
  EXPECT_TRUE(log.Contains("no ABDT header", LogLevel::Error));
}

}  // namespace
}  // namespace Game::ABSystem
