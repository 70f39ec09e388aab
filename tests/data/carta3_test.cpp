// Checks the default font CARTA3.LET that the build puts in the editor's home directory, against
// the console fonts it was made from.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "data/font_file_writer.h"
#include "data/psf_font.h"

namespace data {
namespace {

class Carta3Test : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* bin_dir = std::getenv("MIK_BIN_DIR");
    ASSERT_NE(bin_dir, nullptr) << "MIK_BIN_DIR is not set";
    std::ifstream in(std::string(bin_dir) + "/CARTA3.LET", std::ios::binary);
    ASSERT_TRUE(in) << "CARTA3.LET is missing from " << bin_dir;
    file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    ASSERT_GE(file.size(), FontHeadBytes + 20);
  }

  std::uint32_t Read16(std::size_t at) const { return file[at] | file[at + 1] << 8; }
  int Count() const { return file[0] & 0x0F; }

  struct Alphabet {
    int width, height, column_bytes;
    std::size_t start;  // absolute file offset of code 20h
  };
  Alphabet AlphabetAt(int n) const {
    std::size_t descriptor = FontHeadBytes + 5 * (n - 1);
    int height = file[descriptor + 1];
    return {file[descriptor], height, FontColumnBytes(height),
            FontHeadBytes + Read16(descriptor + 3)};
  }
  // Column j of code ch as one integer, bit 0 the bottom row.
  std::uint32_t Column(const Alphabet& a, int ch, int j) const {
    std::size_t at =
        a.start + static_cast<std::size_t>((ch - FirstFontCode) * a.width + j) * a.column_bytes;
    std::uint32_t column = 0;
    for (int b = 0; b < a.column_bytes; ++b) column |= std::uint32_t{file[at + b]} << 8 * b;
    return column;
  }

  std::vector<std::uint8_t> file;
};

std::vector<std::string> SourceFonts() {
  std::vector<std::string> paths;
  std::stringstream list(MIK_CARTA3_FONTS);
  for (std::string path; std::getline(list, path, ',');) paths.push_back(path);
  return paths;
}

TEST_F(Carta3Test, HoldsFourAlphabetsOfDifferentSizesWithinTheFontArea) {
  EXPECT_LE(file.size(), MaxFontFileBytes);
  EXPECT_EQ(file[0], '4');
  std::vector<std::pair<int, int>> sizes;
  std::size_t end_of_previous = FontHeadBytes + 5 * 4;
  for (int n = 1; n <= Count(); ++n) {
    Alphabet a = AlphabetAt(n);
    EXPECT_GE(a.width, 1) << n;
    EXPECT_GE(a.height, 1) << n;
    EXPECT_LE(a.height, MaxGlyphHeight) << n;
    EXPECT_GE(a.start, end_of_previous) << "alphabet " << n << " overlaps what comes before";
    end_of_previous = a.start + std::size_t{95} * a.width * a.column_bytes;
    EXPECT_LE(end_of_previous, file.size()) << n;
    for (const auto& size : sizes) EXPECT_NE(size, std::make_pair(a.width, a.height)) << n;
    sizes.emplace_back(a.width, a.height);
  }
}

TEST_F(Carta3Test, EveryAlphabetDrawsAAndLeavesTheSpaceBlank) {
  for (int n = 1; n <= Count(); ++n) {
    Alphabet a = AlphabetAt(n);
    std::uint32_t ink_a = 0, ink_space = 0;
    for (int j = 0; j < a.width; ++j) {
      ink_a |= Column(a, 'A', j);
      ink_space |= Column(a, ' ', j);
    }
    EXPECT_NE(ink_a, 0u) << "alphabet " << n;
    EXPECT_EQ(ink_space, 0u) << "alphabet " << n;
  }
}

TEST_F(Carta3Test, PreviewSamplesLieInTheHeadAndFitThePreviewBox) {
  int total_width = 0;
  for (int k = 0; k < Count(); ++k) {
    int width = file[1 + 4 * k];
    int height = file[2 + 4 * k];
    std::size_t offset = Read16(3 + 4 * k);
    EXPECT_GE(height, 1) << k;
    EXPECT_LE(height, MaxGlyphHeight) << k;
    EXPECT_GE(offset, 1u + 4 * Count()) << "sample " << k << " overlaps the preview entries";
    EXPECT_LE(offset + std::size_t{1} * width * FontColumnBytes(height), FontHeadBytes) << k;
    total_width += width;
  }
  // The list window draws the samples side by side from x 154 with 4-pixel gaps, inside a box
  // whose drawing area ends at x 280.
  EXPECT_LE(154 + total_width + 4 * (Count() - 1) - 1, 280);
}

// The glyphs redrawn so that accented letters compose: the four accents, the comma (the
// cedilla) and "i" (its dot may be shorter).
constexpr std::string_view RedrawnCodes = "'`~^,i";

// Every glyph and every sample, column by column, against the source font read by the same
// reader: bit 0 of a column must be the bottom row of the source glyph.
TEST_F(Carta3Test, GlyphsAndSamplesMatchTheSourceFontsBottomRowInBitZero) {
  std::vector<std::string> sources = SourceFonts();
  ASSERT_EQ(static_cast<int>(sources.size()), Count());
  for (int n = 1; n <= Count(); ++n) {
    std::string error;
    std::optional<PsfFont> font = ReadPsfFile(sources[n - 1], error);
    ASSERT_TRUE(font) << error;
    Alphabet a = AlphabetAt(n);
    ASSERT_EQ(a.width, font->width);
    ASSERT_EQ(a.height, font->height);
    auto expect_glyph = [&](char32_t ch, auto column_of) {
      int glyph = *font->GlyphOf(ch);
      for (int j = 0; j < a.width; ++j) {
        std::uint32_t column = column_of(j);
        for (int y = 0; y < a.height; ++y) {
          bool stored = (column >> (a.height - 1 - y)) & 1;
          ASSERT_EQ(stored, font->Pixel(glyph, j, y))
              << "alphabet " << n << " code " << int(ch) << " column " << j << " row " << y;
        }
        if (a.height < 32) {
          ASSERT_EQ(column >> a.height, 0u) << "bits above the cell's height";
        }
      }
    };
    for (int ch = FirstFontCode; ch < FirstFontCode + FontGlyphCount; ++ch) {
      if (RedrawnCodes.find(static_cast<char>(ch)) != std::string_view::npos) continue;
      expect_glyph(static_cast<char32_t>(ch), [&](int j) { return Column(a, ch, j); });
    }
    // The sample is "Aa": the columns of A, then those of a.
    std::size_t sample = Read16(3 + 4 * (n - 1));
    ASSERT_EQ(file[1 + 4 * (n - 1)], 2 * a.width);
    auto sample_column = [&](int index) {
      std::uint32_t column = 0;
      for (int b = 0; b < a.column_bytes; ++b) {
        column |= std::uint32_t{file[sample + index * a.column_bytes + b]} << 8 * b;
      }
      return column;
    };
    expect_glyph(U'A', [&](int j) { return sample_column(j); });
    expect_glyph(U'a', [&](int j) { return sample_column(a.width + j); });
  }
}

// The accented letters as the editor draws them: the accent over the letter, raised for a capital
// by the line gap times MY in the text editor and by 2 rows in the text import; every row of a
// glyph MY rows tall. The accent and the letter must not touch (not even at a corner), in any
// alphabet, case or magnification; the cedilla hangs under the C, apart from its ink.
TEST_F(Carta3Test, AccentedLettersComposeWithTheAccentClearOfTheLetter) {
  using Pixels = std::set<std::pair<int, int>>;  // (column, row up from the baseline's bottom)
  auto ink = [&](const Alphabet& a, char ch, int my, int raise) {
    Pixels pixels;
    for (int j = 0; j < a.width; ++j) {
      const std::uint32_t column = Column(a, ch, j);
      for (int r = 1; r <= a.height; ++r) {
        if ((column >> (r - 1) & 1) == 0) continue;
        for (int copy = 0; copy < my; ++copy) pixels.emplace(j, (r - 1) * my + copy + raise);
      }
    }
    return pixels;
  };
  auto touch = [](const Pixels& one, const Pixels& other) {
    for (const auto& [x, y] : one) {
      for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
          if (other.count({x + dx, y + dy}) != 0) return true;
        }
      }
    }
    return false;
  };
  for (int n = 1; n <= Count(); ++n) {
    const Alphabet a = AlphabetAt(n);
    const int line_gap = ((a.height - 1) >> 4) + 2;
    for (int my = 1; my <= 3; ++my) {
      for (const char accent : std::string_view("'`~^")) {
        for (const char letter : std::string_view("AEIOUaeiou")) {
          const bool capital = letter < 'a';
          for (const int raise : {capital ? line_gap * my : 0, capital ? 2 : 0}) {
            EXPECT_FALSE(touch(ink(a, accent, my, raise), ink(a, letter, my, 0)))
                << "alphabet " << n << ", " << accent << " over " << letter << ", MY " << my
                << ", raised " << raise;
          }
        }
      }
      for (const char letter : {'C', 'c'}) {
        const Pixels cedilla = ink(a, ',', my, 0);
        const Pixels drawn = ink(a, letter, my, 0);
        ASSERT_FALSE(cedilla.empty());
        const int lowest = std::min_element(drawn.begin(), drawn.end(), [](auto p, auto q) {
                             return p.second < q.second;
                           })->second;
        for (const auto& [x, y] : cedilla) {
          EXPECT_LT(y, lowest) << "alphabet " << n << ", cedilla under " << letter << " at " << x;
        }
      }
    }
  }
}

}  // namespace
}  // namespace data
