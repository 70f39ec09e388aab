/*
 * Reads and writes symbol records in place in the caller's bytes, keeping no parsed copy. Word
 * fields and entries all go through ReadWord and WriteWord, which settle the byte order and assert
 * the range. Each setter touches its own field only, so a caller that changes entries must also
 * bring the entry count and the box up to date.
 */
#include "formats/symbol_record.h"

#include <algorithm>
#include <cassert>

namespace formats {

std::uint16_t ReadWord(std::span<const std::uint8_t> bytes, std::size_t offset) {
  assert(offset + 2 <= bytes.size());
  // The low byte comes first: 34h 12h reads as 1234h.
  return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

void WriteWord(std::span<std::uint8_t> bytes, std::size_t offset, std::uint16_t value) {
  assert(offset + 2 <= bytes.size());
  bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
  bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

bool StartsSymbolRecord(std::span<const std::uint8_t> bytes) {
  // The size test comes first because it guards the three reads that follow.
  return bytes.size() >= 3 && bytes[0] == SymbolMarkerByte && bytes[1] == SymbolMarkerByte &&
         bytes[2] != SymbolMarkerByte;
}

std::uint16_t SymbolSmoothingType(std::span<const std::uint8_t> record) {
  return ReadWord(record, SymbolSmoothingOffset);
}

std::uint16_t SymbolEntryCount(std::span<const std::uint8_t> record) {
  return ReadWord(record, SymbolEntryCountOffset);
}

std::uint16_t SymbolFormatMarker(std::span<const std::uint8_t> record) {
  return ReadWord(record, SymbolFormatOffset);
}

SymbolBox ReadSymbolBox(std::span<const std::uint8_t> record) {
  return {ReadWord(record, SymbolBoxOffset), ReadWord(record, SymbolBoxOffset + 2),
          ReadWord(record, SymbolBoxOffset + 4), ReadWord(record, SymbolBoxOffset + 6)};
}

void SetSymbolSmoothingType(std::span<std::uint8_t> record, std::uint16_t type) {
  WriteWord(record, SymbolSmoothingOffset, type);
}

void SetSymbolEntryCount(std::span<std::uint8_t> record, std::uint16_t count) {
  WriteWord(record, SymbolEntryCountOffset, count);
}

void SetSymbolFormatMarker(std::span<std::uint8_t> record, std::uint16_t marker) {
  WriteWord(record, SymbolFormatOffset, marker);
}

void WriteSymbolBox(std::span<std::uint8_t> record, SymbolBox box) {
  WriteWord(record, SymbolBoxOffset, box.min_x);
  WriteWord(record, SymbolBoxOffset + 2, box.min_y);
  WriteWord(record, SymbolBoxOffset + 4, box.max_x);
  WriteWord(record, SymbolBoxOffset + 6, box.max_y);
}

void WriteSymbolMarkerAndName(std::span<std::uint8_t> record, std::string_view name) {
  assert(record.size() >= SymbolNameOffset + SymbolNameBytes);
  record[0] = SymbolMarkerByte;
  record[1] = SymbolMarkerByte;
  auto field = record.subspan(SymbolNameOffset, SymbolNameBytes);
  // Blanking the whole field first keeps the tail of an older, longer name from showing: "AB" is
  // followed by ten blanks. No terminator is written, and the case stays as given.
  std::fill(field.begin(), field.end(), std::uint8_t{' '});
  name = name.substr(0, SymbolNameBytes);
  std::copy(name.begin(), name.end(), field.begin());
}

SymbolEntry ReadSymbolEntry(std::span<const std::uint8_t> record, std::size_t index) {
  // The size of a record with `index` entries is also the offset of entry `index`: entry 2 lies at
  // 28 + 2 * 4 = 36.
  std::size_t at = SymbolRecordBytes(index);
  return {ReadWord(record, at), ReadWord(record, at + 2)};
}

void WriteSymbolEntry(std::span<std::uint8_t> record, std::size_t index, SymbolEntry entry) {
  std::size_t at = SymbolRecordBytes(index);
  WriteWord(record, at, entry.x);
  WriteWord(record, at + 2, entry.y);
}

void WriteSymbolEndMarker(std::span<std::uint8_t> record, std::size_t entry_count) {
  // The buffer needs four bytes beyond the entries: with 3 entries the marker fills bytes 40 to
  // 43. The stored entry count does not include it.
  auto marker = record.subspan(SymbolRecordBytes(entry_count), SymbolEndMarkerBytes);
  std::fill(marker.begin(), marker.end(), SymbolMarkerByte);
}

}  // namespace formats
