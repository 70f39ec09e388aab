#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// The cut record: the editor's one cut as it lies in the cut buffer and, byte for byte, in a
// cut file (.CRT). A 7-byte header, then the rows top to bottom; words are little-endian.
//
//   0  1  bit offset: where the leftmost pixel lies in the first byte of every row (0 = 80h)
//   1  2  width less one: the cut's width in pixels minus 1
//   3  2  bytes per row, including one spare byte at the end of every row
//   5  2  rows
//   7     rows x bytes per row bytes: one bit per pixel, 80h the leftmost, 1 = ink
namespace formats {

constexpr std::size_t CutHeaderBytes = 7;
constexpr std::size_t CutDataCapacity = 17000;
constexpr std::size_t CutBufferBytes = CutHeaderBytes + CutDataCapacity;

struct CutHeader {
  std::uint8_t bit_offset = 0;
  std::uint16_t width_less_one = 0;
  std::uint16_t bytes_per_row = 0;
  std::uint16_t rows = 0;
  friend constexpr bool operator==(CutHeader, CutHeader) = default;

  // A cut with no bytes or no rows holds nothing to paste.
  constexpr bool Empty() const { return bytes_per_row == 0 || rows == 0; }
  // The row data's length, bytes per row x rows.
  constexpr std::size_t DataBytes() const { return std::size_t{bytes_per_row} * rows; }
  // Header and rows: what a cut file holds before its filler.
  constexpr std::size_t RecordBytes() const { return CutHeaderBytes + DataBytes(); }
};

// The header at the start of `record`, which holds at least CutHeaderBytes bytes.
CutHeader ReadCutHeader(std::span<const std::uint8_t> record);

// Writes `header` over the first CutHeaderBytes bytes of `record`.
void WriteCutHeader(std::span<std::uint8_t> record, const CutHeader& header);

// True when `header` describes a cut the editor can keep and draw: an empty one, or one whose
// bit offset is 0..7, whose rows fit in the cut buffer, whose pixels fit in a row with a byte
// to spare for re-aligning (so no shift of up to 7 bits carries a pixel into the next row),
// and whose bytes per row and rows stay below 256. A cut file's header is taken from outside
// and checked with this before the cut is used.
bool CutHeaderIsSound(const CutHeader& header);

}  // namespace formats
