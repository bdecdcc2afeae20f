/*
 * Checks that entries written by BundleFile::Write parse back unchanged and that damaged input is
 * refused with a reason. Well-formed bytes come from Write, while most broken ones are put
 * together field by field with ByteWriter, so that a single field can be wrong. Parse gives a
 * result that tests false on failure and explains itself through the error string passed to it.
 */
#include "engine/io/BundleFile.h"

#include <gtest/gtest.h>

#include "engine/io/ByteWriter.h"

namespace engine {
namespace {

std::span<const std::uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The payloads differ in length, 6 and 2 bytes, so a mistake in an offset or size would show when
// they are read back.
std::vector<std::uint8_t> TwoEntries() {
  return BundleFile::Write({{"Assets.Project.A.json", "text", "Assets/Project/A.json", Bytes("[1, 2]")},
                            {"Assets.Project.B.kestle", "scene", "Assets/Project/B.kestle", Bytes("{}")}});
}

TEST(BundleFile, WrittenEntriesReadBackWithTheirPayloads) {
  std::vector<std::uint8_t> bytes = TwoEntries();
  std::string error;
  auto file = BundleFile::Parse(bytes, error);
  ASSERT_TRUE(file) << error;
  ASSERT_EQ(file->entries().size(), 2u);
  // Entries must keep the order in which they were written, as the checks go by index.
  const auto& a = file->entries()[0];
  EXPECT_EQ(a.name, "Assets.Project.A.json");
  EXPECT_EQ(a.kind, "text");
  EXPECT_EQ(a.path, "Assets/Project/A.json");
  EXPECT_EQ(std::string(a.payload.begin(), a.payload.end()), "[1, 2]");
  EXPECT_EQ(std::string(file->entries()[1].payload.begin(), file->entries()[1].payload.end()), "{}");
}

// A header with the given version and count, then `rest`.
std::vector<std::uint8_t> Header(std::uint32_t version, std::uint32_t count, std::vector<std::uint8_t> rest = {}) {
  // The header is 12 bytes: four letters, then version and count as 32-bit numbers.
  ByteWriter writer;
  writer.WriteBytes(Bytes("SBND"));
  writer.WriteU32(version);
  writer.WriteU32(count);
  writer.WriteBytes(rest);
  return std::move(writer.bytes());
}

// One table entry, then `payloadBytes` bytes of payload area.
std::vector<std::uint8_t> OneEntry(const char* name, std::uint32_t offset, std::uint32_t size,
                                   std::size_t payloadBytes = 0) {
  // The fields must follow the order of the table: name, kind, path, offset, size. The path is
  // left empty, which none of the expected errors complains about.
  ByteWriter entry;
  entry.WriteString(name);
  entry.WriteString("text");
  entry.WriteString("");
  entry.WriteU32(offset);
  entry.WriteU32(size);
  entry.WriteBytes(std::vector<std::uint8_t>(payloadBytes, 'x'));
  return std::move(entry.bytes());
}

TEST(BundleFile, RejectsWhatItDoesNotKnowWithAReason) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* reason;
  };
  // Each row should fail at one particular check. The "another format" row is a full 12 bytes
  // long, so it fails on its letters and not on its length. The huge count must be refused from
  // the file size alone, before anything is sized by it. In "payload outside" the entry claims 100
  // bytes, but none follow the table.
  const Case cases[] = {
      {"empty", {}, "no SBND header"},
      {"another format", {'P', 'K', 3, 4, 0, 0, 0, 0, 0, 0, 0, 0}, "no SBND header"},
      {"header cut short", {'S', 'B', 'N', 'D', 1, 0}, "header cut short"},
      {"newer version", Header(2, 0), "unsupported bundle version 2"},
      {"huge count", Header(1, 0xFFFFFFFF), "does not fit"},
      {"table cut short", Header(1, 1, {1, 'A', 20, 0, 0, 0, 0, 0, 0, 0, 0}), "table cut short at entry 0"},
      {"payload outside", Header(1, 1, OneEntry("A", 0, 100)), "payload of A lies outside the file"},
      // Offset plus size passes 2^32: summed in 32 bits it would wrap to 16 and fit.
      {"payload end past 2^32", Header(1, 1, OneEntry("A", 0xFFFFFFF0u, 0x20, 32)), "payload of A lies outside the file"},
      {"entry without a name", Header(1, 1, OneEntry("", 0, 0)), "has no name or no kind"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(BundleFile::Parse(c.bytes, error)) << c.name;
    // Only part of the message is compared, so the wording around it may change.
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
  }
}

TEST(BundleFile, EveryTruncationIsRejectedOrKeepsPayloadsInside) {
  std::vector<std::uint8_t> bytes = TwoEntries();
  // Runs from no bytes to one less than the full size. Even a file missing just its last byte has
  // to be refused, with a message.
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    std::span<const std::uint8_t> cut(bytes.data(), size);
    std::string error;
    auto file = BundleFile::Parse(cut, error);
    EXPECT_FALSE(file) << size;
    EXPECT_FALSE(error.empty()) << size;
  }
}

}  // namespace
}  // namespace engine
