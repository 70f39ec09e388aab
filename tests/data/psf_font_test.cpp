#include "data/psf_font.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace data {
namespace {

void Put16(std::vector<std::uint8_t>& bytes, std::uint16_t value) {
  bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
  bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> 8 * i));
}

// A version 1 font of 256 glyphs 8 x 2: glyph g has rows g and 0x80 (only the leftmost pixel).
// With a table, glyph 0x41 stands for "A" and Greek capital alpha, and carries a sequence
// (A + combining ring) that must not count as a character; every other glyph has no entry.
std::vector<std::uint8_t> Psf1Font(bool with_table) {
  std::vector<std::uint8_t> bytes = {0x36, 0x04, static_cast<std::uint8_t>(with_table ? 0x02 : 0),
                                     2};
  for (int g = 0; g < 256; ++g) {
    bytes.push_back(static_cast<std::uint8_t>(g));
    bytes.push_back(0x80);
  }
  if (with_table) {
    for (int g = 0; g < 256; ++g) {
      if (g == 0x41) {
        Put16(bytes, 0x0041);
        Put16(bytes, 0x0391);
        Put16(bytes, 0xFFFE);  // sequences follow
        Put16(bytes, 0x0041);
        Put16(bytes, 0x030A);
      }
      Put16(bytes, 0xFFFF);
    }
  }
  return bytes;
}

// A version 2 font of 2 glyphs 10 x 3 (two bytes per row): glyph 0 is blank and stands for
// U+2500 (three UTF-8 bytes), glyph 1 has only its rightmost pixel of the middle row and stands
// for "x".
std::vector<std::uint8_t> Psf2Font() {
  std::vector<std::uint8_t> bytes;
  Put32(bytes, 0x864AB572);  // magic
  Put32(bytes, 0);           // version
  Put32(bytes, 32);          // header size
  Put32(bytes, 1);           // flags: has a Unicode table
  Put32(bytes, 2);           // glyphs
  Put32(bytes, 6);           // bytes per glyph
  Put32(bytes, 3);           // height
  Put32(bytes, 10);          // width
  bytes.insert(bytes.end(), {0, 0, 0, 0, 0, 0});
  bytes.insert(bytes.end(), {0, 0, 0x00, 0x40, 0, 0});
  bytes.insert(bytes.end(), {0xE2, 0x94, 0x80, 0xFF});
  bytes.insert(bytes.end(), {'x', 0xFF});
  return bytes;
}

TEST(PsfFontTest, ReadsVersion1GlyphsAndTableWithoutSequences) {
  std::string error;
  std::optional<PsfFont> font = ParsePsfFont(Psf1Font(true), error);
  ASSERT_TRUE(font) << error;
  EXPECT_EQ(font->width, 8);
  EXPECT_EQ(font->height, 2);
  EXPECT_EQ(font->glyph_count, 256);
  EXPECT_EQ(font->GlyphOf(U'A'), 0x41);
  EXPECT_EQ(font->GlyphOf(U'\u0391'), 0x41);
  EXPECT_FALSE(font->GlyphOf(U'\u030A'));  // only inside a sequence
  EXPECT_FALSE(font->GlyphOf(U'B'));
  // Glyph 41h's top row is 0100 0001: pixels 1 and 7; its bottom row only pixel 0.
  EXPECT_TRUE(font->Pixel(0x41, 1, 0));
  EXPECT_TRUE(font->Pixel(0x41, 7, 0));
  EXPECT_FALSE(font->Pixel(0x41, 0, 0));
  EXPECT_TRUE(font->Pixel(0x41, 0, 1));
  EXPECT_FALSE(font->Pixel(0x41, 1, 1));
}

TEST(PsfFontTest, ARawFontHasNoCharacters) {
  std::string error;
  std::optional<PsfFont> font = ParsePsfFont(Psf1Font(false), error);
  ASSERT_TRUE(font) << error;
  EXPECT_TRUE(font->glyph_of_character.empty());
  EXPECT_TRUE(font->Pixel(0xFF, 7, 0));
}

TEST(PsfFontTest, ReadsVersion2WideGlyphsAndUtf8Table) {
  std::string error;
  std::optional<PsfFont> font = ParsePsfFont(Psf2Font(), error);
  ASSERT_TRUE(font) << error;
  EXPECT_EQ(font->width, 10);
  EXPECT_EQ(font->RowBytes(), 2);
  EXPECT_EQ(font->GlyphOf(U'\u2500'), 0);
  EXPECT_EQ(font->GlyphOf(U'x'), 1);
  EXPECT_TRUE(font->Pixel(1, 9, 1));
  EXPECT_FALSE(font->Pixel(1, 8, 1));
  EXPECT_FALSE(font->Pixel(1, 9, 0));
}

TEST(PsfFontTest, RefusesDamagedFonts) {
  auto cut = [](std::vector<std::uint8_t> bytes, std::size_t keep) {
    bytes.resize(keep);
    return bytes;
  };
  std::vector<std::uint8_t> wrong_glyph_size = Psf2Font();
  wrong_glyph_size[20] = 7;  // bytes per glyph no longer height x row bytes
  std::vector<std::uint8_t> bad_utf8 = Psf2Font();
  bad_utf8[32 + 12 + 1] = 0x41;  // continuation byte of U+2500 replaced
  std::vector<std::uint8_t> zero_height = Psf1Font(false);
  zero_height[3] = 0;
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  const Case cases[] = {
      {"empty", {}},
      {"unknown magic", {0x37, 0x04, 0, 8}},
      {"version 1 header cut", cut(Psf1Font(false), 3)},
      {"version 1 glyphs cut", cut(Psf1Font(false), 4 + 511)},
      {"version 1 table cut", cut(Psf1Font(true), 4 + 512 + 300)},
      {"zero height", zero_height},
      {"version 2 header cut", cut(Psf2Font(), 31)},
      {"version 2 glyphs cut", cut(Psf2Font(), 32 + 11)},
      {"version 2 table cut", cut(Psf2Font(), Psf2Font().size() - 1)},
      {"inconsistent glyph size", wrong_glyph_size},
      {"malformed UTF-8", bad_utf8},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ParsePsfFont(c.bytes, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

TEST(PsfFontTest, ReportsAMissingCompressedFile) {
  std::string error;
  EXPECT_FALSE(ReadPsfFile("no-such-directory/no-such-font.psf.gz", error));
  EXPECT_NE(error.find("no-such-font.psf.gz"), std::string::npos) << error;
}

}  // namespace
}  // namespace data
