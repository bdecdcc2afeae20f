/*
 * Breaks a text into lines and gives a position to every code point in it. BreakLines splits at
 * newlines and BreakParagraph wraps each piece; the resulting lines hold byte offsets, so they are
 * meaningful only alongside the same text. Populate wraps first, then cuts by height, then places
 * the block and walks the text line by line. It works in rect units and applies the scale factor
 * just to the character entries.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>

#include "engine/core/Rect.h"
#include "engine/ui/Font.h"

namespace engine {
namespace {

// A range of nothing but spaces becomes an empty line. The trimmed bytes lie outside [begin, end),
// which is how Populate tells them from the line's own characters.
TextLine MakeLine(std::string_view text, std::size_t begin, std::size_t end, int size) {
  while (end > begin && text[end - 1] == ' ') --end;  // trailing spaces take no room
  return {begin, end, Font::Default().MeasureLine(text.substr(begin, end - begin), size)};
}

// Greedy breaking of one paragraph at spaces; a word longer than the width breaks between glyphs.
void BreakParagraph(std::string_view text, std::size_t begin, std::size_t end, float maxWidth, int size,
                    std::vector<TextLine>& out) {
  Font& font = Font::Default();
  // lastBreak is the offset just after the latest space on the current line, and widthBeforeBreak
  // is the line's width up to there.
  std::size_t lineStart = begin, lastBreak = std::string_view::npos;
  float lineWidth = 0, widthBeforeBreak = 0;
  for (std::size_t at = begin; at < end;) {
    std::size_t here = at;
    char32_t c = NextCodePoint(text, at);
    float advance = font.Glyph(c, size).advance;
    // A space never triggers a break, and lineWidth > 0 keeps a glyph wider than maxWidth from
    // pushing an empty line first. With glyphs 10 wide and maxWidth 50, "aaa bbb" reaches 50 at
    // the first b; the second would make 60, so "aaa" is pushed and 50 - 40 = 10 is carried over.
    if (c != U' ' && lineWidth > 0 && lineWidth + advance > maxWidth) {
      if (lastBreak != std::string_view::npos) {
        out.push_back(MakeLine(text, lineStart, lastBreak, size));
        lineStart = lastBreak;
        lineWidth -= widthBeforeBreak;
      } else {
        out.push_back(MakeLine(text, lineStart, here, size));
        lineStart = here;
        lineWidth = 0;
      }
      lastBreak = std::string_view::npos;
    }
    lineWidth += advance;
    if (c == U' ') {
      lastBreak = at;
      widthBeforeBreak = lineWidth;
    }
  }
  // Runs for an empty paragraph too, so a blank line takes up its height.
  out.push_back(MakeLine(text, lineStart, end, size));
}

}  // namespace

std::vector<TextLine> TextGenerator::BreakLines(std::string_view text, int fontSize, float maxWidth) {
  std::vector<TextLine> lines;
  BreakLines(text, fontSize, maxWidth, lines);
  return lines;
}

void TextGenerator::BreakLines(std::string_view text, int fontSize, float maxWidth, std::vector<TextLine>& lines) {
  lines.clear();
  if (text.empty()) return;
  std::size_t begin = 0;
  while (true) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string_view::npos) end = text.size();
    BreakParagraph(text, begin, end, maxWidth, fontSize, lines);
    // Checked after the paragraph is added: a newline at the very end leads to one more pass with
    // an empty range, so "a\n" gives two lines.
    if (end == text.size()) break;
    begin = end + 1;
  }
}

float TextGenerator::LineHeight(const TextGenerationSettings& settings) {
  return Font::Default().LineHeight(settings.fontSize) * settings.lineSpacing;
}

float TextGenerator::GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings) {
  float widest = 0;
  for (const TextLine& line : BreakLines(text, settings.fontSize, Mathf::Infinity))
    widest = std::max(widest, line.width);
  return widest * settings.scaleFactor;
}

void TextGenerator::Populate(std::string_view text, const TextGenerationSettings& settings) {
  characters_.clear();
  const Vector2 size = settings.generationExtents;
  // The rect lies around the pivot as origin: 200 by 100 with pivot (0.5, 0.5) runs from (-100,
  // -50) to (100, 50).
  const Rect r(-settings.pivot.x * size.x, -settings.pivot.y * size.y, size.x, size.y);
  const float wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap ? r.width : Mathf::Infinity;
  std::vector<TextLine>& all = allLines_;
  BreakLines(text, settings.fontSize, wrap, all);
  const float step = LineHeight(settings);
  std::size_t shown = all.size();
  if (settings.verticalOverflow == VerticalWrapMode::Truncate && step > 0) {
    // The small addition keeps a line that fits exactly when the division lands just under: 60 /
    // 20 counts as 3, while 50 / 20 stays 2. The max keeps a negative height from being cast to an
    // unsigned count.
    shown = std::min(shown, static_cast<std::size_t>(std::max(0.0f, r.height / step + 1e-3f)));
  }
  // Relies on the order of TextAnchor, three columns to a row: LowerCenter is 7, so column 1 and
  // row 2.
  const int column = static_cast<int>(settings.textAnchor) % 3, row = static_cast<int>(settings.textAnchor) / 3;
  const float block = static_cast<float>(shown) * step;
  // Only the shown lines make up the block: three lines of 20 centred on 0 start at 30.
  const float top = row == 0 ? r.yMax() : row == 1 ? r.center().y + block * 0.5f : r.yMin() + block;
  Font& font = Font::Default();
  const float ascender = font.Ascender(settings.fontSize);
  const float scale = settings.scaleFactor;

  // Every code point gets an entry: those between lines (breaking spaces and newlines) sit at the end of
  // the line before them.
  std::size_t at = 0;
  // Goes through the cut-off lines as well, since Text::OnPopulateMesh reads the text in step with
  // characters_.
  for (std::size_t i = 0; i < all.size(); ++i) {
    const TextLine& line = all[i];
    float pen = column == 0 ? r.xMin() : column == 1 ? r.center().x - line.width * 0.5f : r.xMax() - line.width;
    const float baseline = top - static_cast<float>(i) * step - ascender;
    const bool visible = i < shown;
    const std::size_t next = i + 1 < all.size() ? all[i + 1].begin : text.size();
    while (at < next) {
      // Must be worked out before NextCodePoint moves `at` past this character.
      const bool onLine = at >= line.begin && at < line.end;
      const GlyphMetrics& g = font.Glyph(NextCodePoint(text, at), settings.fontSize);
      characters_.push_back({Vector2(pen, baseline) * scale, onLine ? g.advance * scale : 0, visible && onLine});
      if (onLine) pen += g.advance;
    }
  }
  lines_.assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(shown));
}

}  // namespace engine
