/*
 * Checks how a long text is cut into pieces within a character limit: at the last newline that
 * fits, else at the last space, else hard at the limit. The newline or space at the cut is
 * dropped.
 */
#include "services/PrivacyTextSplit.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Pieces = std::vector<std::string>;

std::string Repeat(std::size_t count, const std::string& unit) {
  std::string out;
  for (std::size_t i = 0; i < count; ++i) out += unit;
  return out;
}

TEST(SplitPrivacyText, ExactlyTheLimitStaysInOnePiece) {
  const std::string text = Repeat(7000, "a") + "\n" + Repeat(999, "b");
  EXPECT_EQ(SplitPrivacyText(text, 8000), Pieces{text});
}

TEST(SplitPrivacyText, OneCharacterMoreIsCutAtTheLastNewlineWithinTheLimit) {
  // The cut falls at the second newline, the last one within 8000. Only that newline goes; the
  // space before it stays in the first piece.
  const std::string text = Repeat(3000, "a") + "\n" + Repeat(3000, "b") + " \n" + Repeat(1998, "c");
  ASSERT_EQ(text.size(), 8001u);
  EXPECT_EQ(SplitPrivacyText(text, 8000),
            (Pieces{Repeat(3000, "a") + "\n" + Repeat(3000, "b") + " ", Repeat(1998, "c")}));
}

TEST(SplitPrivacyText, WithoutANewlineTheLastSpaceCuts) {
  // The first 12 characters are "word word wo", so the cut falls at the space after the second
  // word.
  const std::string text = Repeat(5, "word ") + "end";
  EXPECT_EQ(SplitPrivacyText(text, 12), (Pieces{"word word", "word word", "word end"}));
}

TEST(SplitPrivacyText, AStretchWithNeitherIsCutHardOnACharacterBoundary) {
  // The limit counts characters: 8000 of these take 24000 bytes.
  const std::string text = Repeat(8001, "字");  // three bytes each
  const Pieces pieces = SplitPrivacyText(text, 8000);
  EXPECT_EQ(pieces, (Pieces{Repeat(8000, "字"), "字"}));
}

TEST(SplitPrivacyText, ANewlineAtTheLimitIsTheCutAndPiecesKeepTheirOrder) {
  const std::string text = Repeat(4, "a") + "\n" + Repeat(4, "b") + "\n" + Repeat(4, "c");
  EXPECT_EQ(SplitPrivacyText(text, 5), (Pieces{"aaaa", "bbbb", "cccc"}));
  EXPECT_EQ(SplitPrivacyText("", 8000), Pieces{""});
}

}  // namespace
