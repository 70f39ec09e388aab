// The text tools as a user runs them: mik2d, headless, a dimension label and an imported text
// file, checked in the panel the program writes out at its end against the glyphs of the
// CARTA3.LET beside it.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ranges>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "editor/text/alphabet.h"
#include "editor/text/dimension_label.h"
#include "editor/text/font_preview.h"
#include "editor/text/glyph_columns.h"
#include "platform/image_file.h"
#include "fixtures/program_run.h"

namespace editor::text {
namespace {

using editor::testing::InkOf;
using editor::testing::RunProgram;
using editor::testing::TempDirectory;
namespace fs = std::filesystem;
using Points = std::set<std::pair<int, int>>;

int RunEditor(const TempDirectory& dir, std::string_view script) {
  return RunProgram(dir, script, "--dump-panel panel.png");
}

std::vector<std::uint8_t> DefaultFont() {
  std::ifstream file(fs::path(MIK2D_PROGRAM).parent_path() / "CARTA3.LET", std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

Points PanelInk(const TempDirectory& dir) {
  const platform::ImageReadResult panel = platform::ReadImageFile(dir.root() / "panel.png");
  EXPECT_TRUE(panel.error.empty()) << panel.error;
  Points ink = InkOf(panel.picture);
  return ink;
}

TEST(TextProgramTest, ADimensionLabelReachesThePanelAsTheFontDrawsIt) {
  TempDirectory dir;
  ASSERT_EQ(RunEditor(dir,
                      "Enter\n"
                      "F2 e c\n"                // TELA, Escrever, Cotar
                      "Enter \"25\" Enter\n"    // the label, at the cursor (320, 96)
                      "F3 Enter Esc Esc Esc\n"  // direction 2, fixed by XOR on the blank panel
                      "F9 Esc\n"),              // paging stores the screen
            0);
  const std::vector<std::uint8_t> font = DefaultFont();
  ASSERT_FALSE(font.empty());
  TextState text;
  SelectAlphabet(text, font);
  Points expected;
  TraceLabel(text, font, "25", 2, {320, 96}, surface::ClipWindow{},
             [&expected](int x, int y) { expected.emplace(x, y); });
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(PanelInk(dir), expected);
}

TEST(TextProgramTest, TypedTextIsSetInProportionalSpacingWithItsAccents) {
  TempDirectory dir;
  ASSERT_EQ(RunEditor(dir,
                      "Enter\n"
                      "F2 e e\n"           // TELA, Escrever, Editorar, at the cursor (320, 96)
                      "\"'eA\" Esc Esc\n"  // an e with its acute accent, then an A
                      "F9 Esc\n"),
            0);
  const std::vector<std::uint8_t> font = DefaultFont();
  TextState text;
  SelectAlphabet(text, font);
  Points expected;
  auto draw = [&](std::uint8_t code, int x, int first, int end) {
    for (int column = first; column < end; ++column) {
      const std::uint32_t word = GlyphColumnWord(text, font, code, column);
      for (int r = 1; r <= text.glyph_height; ++r) {
        if (word >> (r - 1) & 1) expected.emplace(x + column - first, 96 - r + 1);
      }
    }
  };
  const GlyphExtent e = MeasureGlyph(text, font, 'e');
  const GlyphExtent acute = MeasureGlyph(text, font, '\'');
  const int first = std::min(e.first, acute.first);
  const int end = std::max(e.end, acute.end);
  draw('\'', 320, first, end);
  draw('e', 320, first, end);
  const GlyphExtent a = MeasureGlyph(text, font, 'A');
  draw('A', 320 + (end - first) + text.proportional_gap + 1, a.first, a.end);
  EXPECT_EQ(PanelInk(dir), expected);
}

TEST(TextProgramTest, AccentedLettersTypedAsSuchDrawAsTheirAccentAndLetterPairs) {
  auto typed = [](std::string_view text) {
    TempDirectory dir;
    EXPECT_EQ(RunEditor(dir, "Enter F2 e e \"" + std::string(text) + "\" Esc Esc F9 Esc\n"), 0);
    return PanelInk(dir);
  };
  const Points composed = typed("ação É À Ô ü Ç õê");
  EXPECT_FALSE(composed.empty());
  EXPECT_EQ(composed, typed("a'c~ao 'E `A ^O u 'C ~o^e"));
}

// F4, F2: each marker starts where the text cursor is, panel x 320 (the miniature's column 64,
// a column for 8 pixels), and moves from there: Left x 5 for the start, panel x 280; Right x 10
// for the end, panel x 400. A new line then starts at the left limit and typing stops short of
// the right one.
TEST(TextProgramTest, ParagraphMarkersStartAtTheTextCursor) {
  TempDirectory dir;
  ASSERT_EQ(RunEditor(dir, "Enter\n"
                           "F2 e e\n"  // TELA, Escrever, Editorar, at the cursor (320, 96)
                           "F4 F2 Left Left Left Left Left Enter\n"
                           "Right Right Right Right Right Right Right Right Right Right Enter Esc\n"
                           "Enter \"" + std::string(40, 'i') + "\" Esc Esc\n"
                           "F9 Esc\n"),
            0);
  const Points ink = PanelInk(dir);
  ASSERT_FALSE(ink.empty());
  const auto [leftmost, rightmost] = std::ranges::minmax(ink | std::views::keys);
  EXPECT_EQ(leftmost, 280);
  EXPECT_LE(rightmost, 400);
  EXPECT_GT(rightmost, 360) << "the line is typed up to the right limit";
}

// Every font prompt's F1 list shows the highlighted font's samples in the preview box beside
// it: MIKTEXTO "Trocar Fonte", and F2 of Editorar and of Cotar. The home directory's one font
// is CARTA3.LET; each script ends while the list is open.
TEST(TextProgramTest, TheFontListsPreviewTheHighlightedFont) {
  std::vector<std::uint8_t> head = DefaultFont();
  ASSERT_GE(head.size(), 512u);
  head.resize(512);
  Points samples;
  for (const PreviewPixel& pixel : FontPreviewPixels(head)) {
    samples.emplace(pixel.x, pixel.y);
  }
  ASSERT_FALSE(samples.empty());
  // The box's two frames.
  Points frames;
  for (const auto& [left, top, right, bottom] :
       {std::array{144, 3, 284, 41}, std::array{149, 5, 281, 39}}) {
    for (int x = left; x <= right; ++x) frames.insert({{x, top}, {x, bottom}});
    for (int y = top; y <= bottom; ++y) frames.insert({{left, y}, {right, y}});
  }
  for (const std::string_view keys : {"F7 t t F1", "F2 e e F2 F1", "F2 e c F2 F1"}) {
    TempDirectory dir;
    ASSERT_EQ(RunProgram(dir, "Enter " + std::string(keys), "--dump-screen screen.pbm"), 0);
    const platform::ImageReadResult screen = platform::ReadImageFile(dir.root() / "screen.pbm");
    ASSERT_TRUE(screen.error.empty()) << screen.error;
    const Points ink = InkOf(screen.picture);
    Points inside;
    for (const auto& [x, y] : ink) {
      if (x >= 150 && x <= 280 && y >= 6 && y <= 38) inside.emplace(x, y);
    }
    EXPECT_EQ(inside, samples) << keys;
    EXPECT_TRUE(std::ranges::includes(ink, frames)) << keys;
  }
}

TEST(TextProgramTest, AnImportedTextFileIsSetIntoItsSafetyBlock) {
  TempDirectory dir;
  // A long first line cut at the block's edge, an escape sequence skipped, Ctrl-Z ending it.
  dir.Write("NOTA.TXT",
            "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ\r\n\x1BW1"
            "ok\x1Anot this");
  ASSERT_EQ(RunEditor(dir,
                      "Enter\n"
                      "F7 t l \"NOTA\" Enter\n"  // UTILITARIOS, Miktexto, Ler Texto
                      // On the reduced view, from (220, 50) to (320, 100).
                      "Left Left Left Left Left Up Up Up Up Up Enter\n"
                      "Right Right Right Right Right Down Down Down Down Down Enter\n"
                      "Esc Esc\n"),
            0);
  const std::vector<std::uint8_t> font = DefaultFont();
  TextState text;
  SelectAlphabet(text, font);
  // The block in the panel: x 80..480, y 200..400; the first baseline H + 2 rows below its top.
  const int left = (220 - 200) * 4;
  const int right = (320 - 200) * 4;
  const int first_baseline = 50 * 4 + text.glyph_height + 2;
  Points expected;
  auto set = [&](std::string_view line, int baseline) {
    int x = left;
    for (const char character : line) {
      if (x + text.cell_width > right) break;
      for (int column = 0; column < text.glyph_width; ++column) {
        const std::uint32_t word =
            GlyphColumnWord(text, font, static_cast<std::uint8_t>(character), column);
        for (int r = 1; r <= text.glyph_height; ++r) {
          if (word >> (r - 1) & 1) expected.emplace(x + column, baseline - r + 1);
        }
      }
      x += text.cell_width;
    }
  };
  set("ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ", first_baseline);
  set("ok", first_baseline + text.line_pitch);
  EXPECT_EQ(PanelInk(dir), expected);
}

}  // namespace
}  // namespace editor::text
