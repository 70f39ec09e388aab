/*
 * Turns a one-bit picture into the bytes of a cut file and back. Encoding crops to the largest cut
 * and writes at bit offset 0; decoding accepts a shifted cut and checks the header and file length
 * before it touches a row.
 */
#include "formats/cut_picture.h"

#include <algorithm>
#include <cassert>

#include "formats/cut_record.h"

namespace formats {
namespace {

// Cut files are written in whole blocks of this many bytes.
constexpr std::size_t FileBlockBytes = 512;

}  // namespace

std::vector<std::uint8_t> EncodeCutFile(const platform::MonoBitmap& picture) {
  assert(picture.width >= 1 && picture.height >= 1);
  const int width = std::min(picture.width, LargestCutWidthPx);
  const int rows = std::min(picture.height, LargestCutRows);
  const int pixel_bytes = (width + 7) / 8;
  const CutHeader header{0, static_cast<std::uint16_t>(width - 1),
                         static_cast<std::uint16_t>(pixel_bytes + 1),
                         static_cast<std::uint16_t>(rows)};
  const std::size_t blocks = (header.RecordBytes() + FileBlockBytes - 1) / FileBlockBytes;
  std::vector<std::uint8_t> file(blocks * FileBlockBytes);
  WriteCutHeader(file, header);
  // Keeps the pixels used in a row's last byte: a width of 10 gives 0xFF00 >> 2, whose low byte is
  // C0h, and a width of 8 gives FFh.
  const std::uint8_t tail_mask = static_cast<std::uint8_t>(0xFF00 >> ((width - 1) % 8 + 1));
  for (int y = 0; y < rows; ++y) {
    const std::uint8_t* source = &picture.bits[static_cast<std::size_t>(y) * picture.row_bytes];
    std::uint8_t* row = &file[CutHeaderBytes + std::size_t{header.bytes_per_row} * y];
    std::copy(source, source + pixel_bytes, row);
    row[pixel_bytes - 1] &= tail_mask;  // no ink right of the cut
  }
  return file;
}

std::optional<platform::MonoBitmap> DecodeCutFile(std::span<const std::uint8_t> file) {
  if (file.size() < CutHeaderBytes) return std::nullopt;
  const CutHeader header = ReadCutHeader(file);
  // CutHeaderIsSound accepts an empty cut, so emptiness is tested on its own.
  if (header.Empty() || !CutHeaderIsSound(header) || file.size() < header.RecordBytes()) {
    return std::nullopt;
  }
  platform::MonoBitmap picture =
      platform::MonoBitmap::Blank(header.width_less_one + 1, header.rows);
  for (int y = 0; y < picture.height; ++y) {
    const std::uint8_t* row = &file[CutHeaderBytes + std::size_t{header.bytes_per_row} * y];
    for (int x = 0; x < picture.width; ++x) {
      // With offset 3, x = 6 is bit 9: byte 1, shifted right by 6.
      const int bit = header.bit_offset + x;
      if ((row[bit / 8] >> (7 - bit % 8)) & 1) picture.Set(x, y, true);
    }
  }
  return picture;
}

}  // namespace formats
