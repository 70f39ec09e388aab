#include "formats/panel_row_record.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>

namespace formats {

namespace {

constexpr std::size_t MapOffset = 2;

bool IsFileRowWidth(std::size_t row_bytes) { return row_bytes == 120 || row_bytes == 200; }

}  // namespace

std::uint8_t FillByte(std::span<const std::uint8_t> row) {
  std::array<std::uint16_t, 256> tally{};
  std::array<std::uint8_t, 256> first_seen_order;
  std::size_t distinct = 0;
  for (const std::uint8_t byte : row) {
    if (tally[byte]++ == 0) {
      first_seen_order[distinct++] = byte;
    }
  }
  // Walking the values in order of first occurrence with >= lets a later value win a tie.
  std::uint8_t fill = 0;
  std::uint16_t best = 0;
  for (std::size_t i = 0; i < distinct; ++i) {
    const std::uint8_t value = first_seen_order[i];
    if (tally[value] >= best) {
      best = tally[value];
      fill = value;
    }
  }
  return fill;
}

std::size_t EncodeRowRecord(std::uint8_t count, std::span<const std::uint8_t> row,
                            std::span<std::uint8_t, MaxRowRecordBytes> out) {
  assert(IsFileRowWidth(row.size()));
  const std::uint8_t fill = FillByte(row);
  const std::size_t map_bytes = row.size() / 8;
  out[0] = count;
  out[1] = fill;
  std::fill_n(out.begin() + MapOffset, map_bytes, 0);
  std::size_t length = MapOffset + map_bytes;
  for (std::size_t i = 0; i < row.size(); ++i) {
    if (row[i] != fill) {
      out[MapOffset + i / 8] |= 0x80 >> (i % 8);
      out[length++] = row[i];
    }
  }
  return length;
}

std::size_t DecodeRowRecord(std::span<const std::uint8_t> record, std::span<std::uint8_t> row) {
  assert(IsFileRowWidth(row.size()));
  const std::size_t map_bytes = row.size() / 8;
  if (record.size() < MapOffset + map_bytes) {
    return 0;
  }
  const std::span<const std::uint8_t> map = record.subspan(MapOffset, map_bytes);
  std::size_t literals = 0;
  for (const std::uint8_t bits : map) {
    literals += std::popcount(bits);
  }
  const std::size_t length = MapOffset + map_bytes + literals;
  if (record.size() < length) {
    return 0;
  }
  const std::uint8_t fill = record[1];
  std::size_t next_literal = MapOffset + map_bytes;
  for (std::size_t i = 0; i < row.size(); ++i) {
    row[i] = (map[i / 8] & (0x80 >> (i % 8))) ? record[next_literal++] : fill;
  }
  return length;
}

}  // namespace formats
