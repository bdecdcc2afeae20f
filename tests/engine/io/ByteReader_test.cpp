/*
 * Feeds bytes from a ByteWriter or a hand-made vector to a ByteReader and compares the result, the
 * position and the bytes left, so a refused read must show that it consumed nothing.
 */
#include "engine/io/ByteReader.h"

#include <gtest/gtest.h>

#include "engine/io/ByteWriter.h"

namespace engine {
namespace {

TEST(ByteReader, SevenBitLengthsRoundTripAndOverlongOnesFail) {
  // The values sit on both sides of each step in size: seven bits per byte make 127 the last
  // one-byte length, 128 the first of two, 16384 the first of three.
  for (std::uint32_t value : {0u, 1u, 127u, 128u, 16383u, 16384u, 0x7FFFFFFFu}) {
    ByteWriter writer;
    writer.Write7BitLength(value);
    ByteReader reader(writer.bytes());
    std::uint32_t read = 0;
    ASSERT_TRUE(reader.Read7BitLength(read)) << value;
    EXPECT_EQ(read, value);
    EXPECT_TRUE(reader.AtEnd());
  }
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  // The second case has a legal five bytes but decodes to 0xFFFFFFFF, so its value alone must
  // refuse it.
  for (const Case& c :
       {Case{"six bytes", {0x80, 0x80, 0x80, 0x80, 0x80, 0x01}}, Case{"above 2^31 - 1", {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
        Case{"cut short", {0x80}}, Case{"empty", {}}}) {
    ByteReader reader(c.bytes);
    std::uint32_t read = 0;
    EXPECT_FALSE(reader.Read7BitLength(read)) << c.name;
    EXPECT_EQ(reader.position(), 0u) << c.name;
  }
}

TEST(ByteReader, FailedReadsLeaveThePositionAlone) {
  ByteWriter writer;
  writer.WriteI32(-2);
  writer.Write7BitLength(10);  // a string of 10 bytes with only 3 present
  writer.WriteBytes(std::vector<std::uint8_t>{'a', 'b', 'c'});
  ByteReader reader(writer.bytes());
  std::int32_t number = 0;
  ASSERT_TRUE(reader.ReadI32(number));
  EXPECT_EQ(number, -2);
  std::string text;
  EXPECT_FALSE(reader.ReadString(text));
  // The length prefix was readable, yet the position returns to its start, right after the
  // four-byte integer.
  EXPECT_EQ(reader.position(), 4u);
  std::span<const std::uint8_t> span;
  EXPECT_FALSE(reader.ReadBytes(5, span));
  EXPECT_EQ(reader.remaining(), 4u);
}

}  // namespace
}  // namespace engine
