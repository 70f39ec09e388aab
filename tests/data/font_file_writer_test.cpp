#include "data/font_file_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace data {
namespace {

std::uint16_t Read16(const std::vector<std::uint8_t>& file, std::size_t at) {
  return static_cast<std::uint16_t>(file[at] | file[at + 1] << 8);
}

// An alphabet whose every column is different: code ch, column j holds (ch << 4 | j), cut to the
// cell's height by the writer.
FontAlphabet Numbered(int width, int height) {
  FontAlphabet alphabet{width, height, {}};
  for (int code = 0; code < FontGlyphCount; ++code) {
    for (int j = 0; j < width; ++j) {
      alphabet.columns.push_back(static_cast<std::uint32_t>((FirstFontCode + code) << 4 | j));
    }
  }
  return alphabet;
}

ColumnBitmap Sample(int width, int height, std::uint32_t column) {
  return ColumnBitmap{width, height, std::vector<std::uint32_t>(width, column)};
}

TEST(FontFileWriterTest, PlacesAnEightByTwelveAlphabetAsTheEditorReadsIt) {
  std::vector<FontAlphabet> alphabets = {Numbered(8, 12)};
  std::vector<ColumnBitmap> samples = {Sample(3, 12, 0x801)};  // top and bottom rows
  std::string error;
  std::optional<std::vector<std::uint8_t>> file = EncodeFontFile(alphabets, samples, error);
  ASSERT_TRUE(file) << error;

  EXPECT_EQ(file->size(), 512u + 5 + 95 * 8 * 2);
  EXPECT_EQ((*file)[0], '1');
  // Preview entry 0: width, height, offset of the sample right after the entries.
  EXPECT_EQ((*file)[1], 3);
  EXPECT_EQ((*file)[2], 12);
  ASSERT_EQ(Read16(*file, 3), 5);
  for (int j = 0; j < 3; ++j) {
    EXPECT_EQ((*file)[5 + 2 * j], 0x01);      // bit 0: bottom row
    EXPECT_EQ((*file)[5 + 2 * j + 1], 0x08);  // bit 11: top row of a 12-row cell
  }
  // Descriptor of alphabet 1 at 512: W, H, unused byte, data offset from 512.
  EXPECT_EQ((*file)[512], 8);
  EXPECT_EQ((*file)[513], 12);
  std::size_t data_start = 512 + Read16(*file, 515);
  EXPECT_EQ(data_start, 517u);
  // "A" (41h) is 33 glyphs in, 8 columns of 2 bytes each; column 5 holds 415h cut to 12 bits.
  std::size_t a_glyph = data_start + 33 * 16;
  EXPECT_EQ(Read16(*file, a_glyph + 5 * 2), 0x415);
  // The last column of the last code (7Eh) ends the file.
  EXPECT_EQ(Read16(*file, file->size() - 2), 0x7E7);
}

TEST(FontFileWriterTest, ColumnsTakeOneToFourBytesByCellHeight) {
  struct Case {
    int height;
    int column_bytes;
  };
  for (Case c : {Case{1, 1}, Case{8, 1}, Case{9, 2}, Case{16, 2}, Case{17, 3}, Case{24, 3},
                 Case{25, 4}, Case{32, 4}}) {
    std::vector<FontAlphabet> alphabets = {Numbered(2, c.height)};
    std::vector<ColumnBitmap> samples = {Sample(1, c.height, 1)};
    std::string error;
    std::optional<std::vector<std::uint8_t>> file = EncodeFontFile(alphabets, samples, error);
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(file->size(), 512u + 5 + 95 * 2 * c.column_bytes) << c.height;
  }
}

TEST(FontFileWriterTest, FourAlphabetsFollowEachOtherAfterTheirDescriptors) {
  std::vector<FontAlphabet> alphabets = {Numbered(8, 14), Numbered(10, 20), Numbered(12, 24),
                                         Numbered(16, 32)};
  std::vector<ColumnBitmap> samples = {Sample(16, 14, 1), Sample(20, 20, 1), Sample(24, 24, 1),
                                       Sample(32, 32, 1)};
  std::string error;
  std::optional<std::vector<std::uint8_t>> file = EncodeFontFile(alphabets, samples, error);
  ASSERT_TRUE(file) << error;
  EXPECT_EQ((*file)[0], '4');
  std::size_t expected_offset = 20;
  std::size_t expected_sample = 1 + 16;
  for (int n = 0; n < 4; ++n) {
    EXPECT_EQ(Read16(*file, 512 + 5 * n + 3), expected_offset) << n;
    expected_offset += 95u * alphabets[n].width * FontColumnBytes(alphabets[n].height);
    EXPECT_EQ(Read16(*file, 1 + 4 * n + 2), expected_sample) << n;
    expected_sample += samples[n].width * FontColumnBytes(samples[n].height);
  }
  EXPECT_EQ(file->size(), 512 + expected_offset);
}

TEST(FontFileWriterTest, RefusesWhatTheFormatCannotHold) {
  auto samples_for = [](const std::vector<FontAlphabet>& alphabets) {
    std::vector<ColumnBitmap> samples;
    for (const FontAlphabet& alphabet : alphabets) samples.push_back(Sample(1, alphabet.height, 1));
    return samples;
  };
  FontAlphabet short_columns = Numbered(8, 8);
  short_columns.columns.pop_back();
  struct Case {
    const char* what;
    std::vector<FontAlphabet> alphabets;
    std::vector<ColumnBitmap> samples;
  };
  std::vector<Case> cases = {
      {"no alphabet", {}, {}},
      {"five alphabets", std::vector<FontAlphabet>(5, Numbered(2, 8)), {}},
      {"height 33", {Numbered(2, 33)}, {}},
      {"height 0", {Numbered(2, 0)}, {}},
      {"width 0", {Numbered(0, 8)}, {}},
      {"a column missing", {short_columns}, {}},
      {"over 24,576 bytes", std::vector<FontAlphabet>(4, Numbered(32, 32)), {}},
      {"empty sample", {Numbered(8, 8)}, {ColumnBitmap{}}},
      {"one sample for two alphabets", {Numbered(8, 8), Numbered(8, 8)}, {Sample(1, 8, 1)}},
      {"sample past byte 511", {Numbered(8, 8)}, {Sample(127, 32, 1)}},
  };
  for (Case& c : cases) {
    if (c.samples.empty()) c.samples = samples_for(c.alphabets);
    std::string error;
    EXPECT_FALSE(EncodeFontFile(c.alphabets, c.samples, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
  // The widest sample of 32 rows that still fits: 1 + 4 + 126 x 4 = 509 bytes.
  std::vector<FontAlphabet> one = {Numbered(8, 8)};
  std::vector<ColumnBitmap> fits = {Sample(126, 32, 1)};
  std::string error;
  EXPECT_TRUE(EncodeFontFile(one, fits, error)) << error;
}

}  // namespace
}  // namespace data
