/*
 * Builds the font file in memory in two passes. The first checks every size and assigns each
 * sample and alphabet its offset; the second writes entries and columns at those offsets into a
 * zero-filled buffer. The writing helpers check no bounds and rely on the first pass having proved
 * that everything fits. Preview offsets count from the start of the file, descriptor offsets from
 * byte 512.
 */
#include "data/font_file_writer.h"

namespace data {
namespace {

constexpr std::size_t PreviewEntryBytes = 4;
constexpr std::size_t DescriptorBytes = 5;

// Low byte first: 1234h is stored as 34h, 12h. Bits above 16 are dropped, which the 24,576-byte
// file limit keeps from happening to an offset.
void Put16(std::vector<std::uint8_t>& file, std::size_t at, std::size_t value) {
  file[at] = static_cast<std::uint8_t>(value & 0xFF);
  file[at + 1] = static_cast<std::uint8_t>(value >> 8 & 0xFF);
}

// Appends columns as B little-endian bytes each; bits above the cell height are dropped.
void PutColumns(std::vector<std::uint8_t>& file, std::size_t at, int height,
                std::span<const std::uint32_t> columns) {
  int column_bytes = FontColumnBytes(height);
  // Shifting a 32-bit value by 32 is undefined, so the full height gets its mask directly. Height
  // 12 gives FFFh and two bytes per column, so ABCh is written as BCh, 0Ah.
  std::uint32_t mask = height == 32 ? 0xFFFFFFFFu : (1u << height) - 1u;
  for (std::uint32_t column : columns) {
    column &= mask;
    for (int b = 0; b < column_bytes; ++b) file[at++] = static_cast<std::uint8_t>(column >> 8 * b);
  }
}

// The width must fit its one-byte field, and the height the 32 bits of a column.
bool SizeInRange(int width, int height) {
  return width >= 1 && width <= 255 && height >= 1 && height <= MaxGlyphHeight;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> EncodeFontFile(std::span<const FontAlphabet> alphabets,
                                                        std::span<const ColumnBitmap> samples,
                                                        std::string& error) {
  if (alphabets.empty() || alphabets.size() > MaxAlphabets) {
    error = "a font file holds 1 to 4 alphabets";
    return std::nullopt;
  }
  if (samples.size() != alphabets.size()) {
    error = "a font file needs one preview sample per alphabet";
    return std::nullopt;
  }

  // Samples start behind the count digit and all the entries: with two alphabets, at byte 9.
  std::size_t head_used = 1 + PreviewEntryBytes * samples.size();
  std::vector<std::size_t> sample_offsets;
  for (const ColumnBitmap& sample : samples) {
    if (!SizeInRange(sample.width, sample.height) ||
        sample.columns.size() != static_cast<std::size_t>(sample.width)) {
      error = "a preview sample has an impossible size";
      return std::nullopt;
    }
    sample_offsets.push_back(head_used);
    head_used += static_cast<std::size_t>(sample.width) * FontColumnBytes(sample.height);
  }
  if (head_used > FontHeadBytes) {
    error = "the preview samples need " + std::to_string(head_used) + " bytes of the 512-byte head";
    return std::nullopt;
  }

  // With two alphabets the first one's columns start at offset 10, which is file byte 522.
  std::size_t data_offset = DescriptorBytes * alphabets.size();  // counted from byte 512
  std::vector<std::size_t> alphabet_offsets;
  for (const FontAlphabet& alphabet : alphabets) {
    // The exact count matters because PutColumns writes whatever it is given. An 8 x 16 alphabet
    // needs 95 x 8 = 760 columns, or 1,520 bytes.
    if (!SizeInRange(alphabet.width, alphabet.height) ||
        alphabet.columns.size() != static_cast<std::size_t>(FontGlyphCount) * alphabet.width) {
      error = "an alphabet has an impossible cell size or the wrong number of columns";
      return std::nullopt;
    }
    alphabet_offsets.push_back(data_offset);
    data_offset += alphabet.columns.size() * FontColumnBytes(alphabet.height);
  }
  std::size_t file_bytes = FontHeadBytes + data_offset;
  if (file_bytes > MaxFontFileBytes) {
    error = "the font would take " + std::to_string(file_bytes) + " bytes, more than " +
            std::to_string(MaxFontFileBytes);
    return std::nullopt;
  }

  std::vector<std::uint8_t> file(file_bytes, 0);
  // The count was limited to 1..4 above, so it is always a single digit.
  file[0] = static_cast<std::uint8_t>('0' + alphabets.size());
  for (std::size_t k = 0; k < samples.size(); ++k) {
    std::size_t entry = 1 + PreviewEntryBytes * k;
    file[entry] = static_cast<std::uint8_t>(samples[k].width);
    file[entry + 1] = static_cast<std::uint8_t>(samples[k].height);
    Put16(file, entry + 2, sample_offsets[k]);
    PutColumns(file, sample_offsets[k], samples[k].height, samples[k].columns);
  }
  // Descriptor byte 2 is never read by the editor; it stays 0.
  for (std::size_t n = 0; n < alphabets.size(); ++n) {
    std::size_t descriptor = FontHeadBytes + DescriptorBytes * n;
    file[descriptor] = static_cast<std::uint8_t>(alphabets[n].width);
    file[descriptor + 1] = static_cast<std::uint8_t>(alphabets[n].height);
    Put16(file, descriptor + 3, alphabet_offsets[n]);
    PutColumns(file, FontHeadBytes + alphabet_offsets[n], alphabets[n].height,
               alphabets[n].columns);
  }
  return file;
}

}  // namespace data
