#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// The symbol record: the unit of the symbol library, of the symbol file and of the exchange with
// the curve generator. A 28-byte header, then N entries of 4 bytes; every word is 16-bit
// little-endian. Coordinates are in symbol units of 1/50 screen pixel.
//
//   0  2  record marker "__"
//   2 12  name, upper case, blank padded
//  14  2  smoothing type of the first segment (0 = polygon); 0 in a stored record
//  16  2  entry count N
//  18  2  format marker FFFFh (3.00 format, coordinates in symbol units)
//  20  8  bounding box: smallest x, smallest y, largest x, largest y
//  28 4N  entries: a point (x, y) or a separator (FFFFh, smoothing type of the next segment)
namespace formats {

constexpr std::uint8_t SymbolMarkerByte = 0x5F;  // "_"
constexpr std::size_t SymbolHeaderBytes = 28;
constexpr std::size_t SymbolEntryBytes = 4;
constexpr std::size_t SymbolNameBytes = 12;
constexpr std::uint16_t SeparatorWord = 0xFFFF;
constexpr std::uint16_t CurrentFormatMarker = 0xFFFF;

// Byte offsets of the header fields.
constexpr std::size_t SymbolNameOffset = 2;
constexpr std::size_t SymbolSmoothingOffset = 14;
constexpr std::size_t SymbolEntryCountOffset = 16;
constexpr std::size_t SymbolFormatOffset = 18;
constexpr std::size_t SymbolBoxOffset = 20;

// The four "_" bytes a caller writes right after the last entry of a working record, so that a
// reader looking one word past the entries never meets a separator.
constexpr std::size_t SymbolEndMarkerBytes = 4;

struct SymbolEntry {
  std::uint16_t x = 0;
  std::uint16_t y = 0;

  // A separator ends a segment; its y word is the smoothing type of the segment that follows.
  bool IsSeparator() const { return x == SeparatorWord; }
  static constexpr SymbolEntry Separator(std::uint16_t next_smoothing = 0) {
    return {SeparatorWord, next_smoothing};
  }
  friend constexpr bool operator==(SymbolEntry, SymbolEntry) = default;
};

struct SymbolBox {
  std::uint16_t min_x = 0;
  std::uint16_t min_y = 0;
  std::uint16_t max_x = 0;
  std::uint16_t max_y = 0;
  friend constexpr bool operator==(SymbolBox, SymbolBox) = default;
};

// Bytes taken by a record of `entry_count` entries, header included.
constexpr std::size_t SymbolRecordBytes(std::size_t entry_count) {
  return SymbolHeaderBytes + SymbolEntryBytes * entry_count;
}

// Little-endian word at `offset`; the bytes must lie inside `bytes`.
std::uint16_t ReadWord(std::span<const std::uint8_t> bytes, std::size_t offset);
void WriteWord(std::span<std::uint8_t> bytes, std::size_t offset, std::uint16_t value);

// True when `bytes` starts a record: the marker "__" not followed by a third "_" (three in a row
// end the library). Fewer than three bytes never start a record.
bool StartsSymbolRecord(std::span<const std::uint8_t> bytes);

// Header fields of the record at the start of `record` (at least SymbolHeaderBytes long).
std::uint16_t SymbolSmoothingType(std::span<const std::uint8_t> record);
std::uint16_t SymbolEntryCount(std::span<const std::uint8_t> record);
std::uint16_t SymbolFormatMarker(std::span<const std::uint8_t> record);
SymbolBox ReadSymbolBox(std::span<const std::uint8_t> record);
void SetSymbolSmoothingType(std::span<std::uint8_t> record, std::uint16_t type);
void SetSymbolEntryCount(std::span<std::uint8_t> record, std::uint16_t count);
void SetSymbolFormatMarker(std::span<std::uint8_t> record, std::uint16_t marker);
void WriteSymbolBox(std::span<std::uint8_t> record, SymbolBox box);

// Writes the record marker and the name, blank padded (a longer name is cut at 12 characters).
void WriteSymbolMarkerAndName(std::span<std::uint8_t> record, std::string_view name);

// Entry `index` of the record (counted from 0, after the header); it must lie inside `record`.
SymbolEntry ReadSymbolEntry(std::span<const std::uint8_t> record, std::size_t index);
void WriteSymbolEntry(std::span<std::uint8_t> record, std::size_t index, SymbolEntry entry);

// Writes the four "_" end-marker bytes right after entry `entry_count` - 1.
void WriteSymbolEndMarker(std::span<std::uint8_t> record, std::size_t entry_count);

}  // namespace formats
