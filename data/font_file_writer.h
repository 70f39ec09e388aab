#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace data {

// The editor's font file (.LET): a 512-byte head with the alphabet count digit at byte 0, one
// 4-byte preview entry per alphabet from byte 1 and the preview samples they point at, then one
// 5-byte descriptor per alphabet at 512 and the alphabets' glyphs. Glyphs and samples are stored
// as columns of B = ((H - 1) >> 3) + 1 little-endian bytes, bit 0 the bottom row, 1 = ink.

constexpr std::size_t MaxFontFileBytes = 24576;  // the editor's font area
constexpr std::size_t FontHeadBytes = 512;
constexpr int FirstFontCode = 0x20;
constexpr int FontGlyphCount = 95;  // codes 20h..7Eh
constexpr int MaxAlphabets = 4;
constexpr int MaxGlyphHeight = 32;

constexpr int FontColumnBytes(int height) { return ((height - 1) >> 3) + 1; }

// A picture stored by columns: `width` columns left to right, each an integer whose bit 0 is the
// bottom row and bit height - 1 the top row.
struct ColumnBitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> columns;
};

// One alphabet: cells of `width` x `height`, and for each of the 95 codes 20h..7Eh in order,
// `width` columns (so `columns` holds 95 x width entries).
struct FontAlphabet {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> columns;
};

// Lays out a font file from 1..4 alphabets and one preview sample per alphabet. Returns nothing
// and fills `error` when a size is out of range (cell height 1..32, width 1..255), the samples
// do not fit in the 511 bytes after the count digit, or the file would pass 24,576 bytes.
std::optional<std::vector<std::uint8_t>> EncodeFontFile(std::span<const FontAlphabet> alphabets,
                                                        std::span<const ColumnBitmap> samples,
                                                        std::string& error);

}  // namespace data
