#include "formats/panel_row_record.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstring>

namespace formats {

namespace {

constexpr std::size_t MapOffset = 2;

// The set bits of each byte value: reading a panel counts them for every row, and
// std::popcount is a library call on the x86-64 baseline.
constexpr std::array<std::uint8_t, 256> SetBits = [] {
  std::array<std::uint8_t, 256> counts{};
  for (int value = 0; value < 256; ++value) {
    counts[value] = static_cast<std::uint8_t>(std::popcount(static_cast<unsigned>(value)));
  }
  return counts;
}();

}  // namespace

std::uint8_t FillByte(std::span<const std::uint8_t> row) {
  // Most rows of a drawing are mostly paper: a value that fills more than half of the row is
  // the only one with the highest tally, so no tie needs breaking.
  const auto paper = static_cast<std::size_t>(std::count(row.begin(), row.end(), 0x00));
  if (2 * paper > row.size()) {
    return 0x00;
  }
  assert(row.size() < 256);  // so that a tally fits a byte
  std::array<std::uint8_t, 256> tally{};
  std::array<std::uint8_t, 256> first_seen_order;
  std::size_t distinct = 0;
  for (const std::uint8_t byte : row) {
    // Without a branch: noisy rows meet new values at random.
    first_seen_order[distinct] = byte;
    distinct += tally[byte]++ == 0;
  }
  // Walking the values in order of first occurrence with >= lets a later value win a tie.
  std::uint8_t fill = 0;
  std::uint8_t best = 0;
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
  assert(row.size() == 120 || row.size() == 200);
  const std::uint8_t fill = FillByte(row);
  const std::size_t map_bytes = row.size() / 8;
  out[0] = count;
  out[1] = fill;
  std::size_t length = MapOffset + map_bytes;
  // Eight bytes that all equal the fill byte (most of a drawing's row) are passed over at once.
  // Otherwise every byte is stored at the next literal place and kept only when it differs from
  // the fill byte: no branch to mispredict on noisy rows. The fill byte occurs at least once,
  // so the place stays below 2 + 25 + 199 = 226, inside the record buffer.
  const std::uint64_t all_fill = fill * 0x0101010101010101u;
  for (std::size_t m = 0; m < map_bytes; ++m) {
    std::uint64_t eight;
    std::memcpy(&eight, row.data() + m * 8, 8);
    std::uint8_t bits = 0;
    if (eight == all_fill) {
      out[MapOffset + m] = bits;
      continue;
    }
    for (std::size_t k = 0; k < 8; ++k) {
      const std::uint8_t byte = row[m * 8 + k];
      const bool literal = byte != fill;
      bits |= static_cast<std::uint8_t>(literal << (7 - k));
      out[length] = byte;
      length += literal;
    }
    out[MapOffset + m] = bits;
  }
  return length;
}

std::size_t DecodeRowRecord(std::span<const std::uint8_t> record, std::span<std::uint8_t> row) {
  assert(row.size() == 120 || row.size() == 200);
  const std::size_t map_bytes = row.size() / 8;
  if (record.size() < MapOffset + map_bytes) {
    return 0;
  }
  const std::span<const std::uint8_t> map = record.subspan(MapOffset, map_bytes);
  std::size_t literals = 0;
  for (const std::uint8_t bits : map) {
    literals += SetBits[bits];
  }
  const std::size_t length = MapOffset + map_bytes + literals;
  if (record.size() < length) {
    return 0;
  }
  const std::uint8_t fill = record[1];
  std::size_t next_literal = MapOffset + map_bytes;
  for (std::size_t m = 0; m < map_bytes; ++m) {
    const std::uint8_t bits = map[m];
    if (bits == 0) {
      std::memset(row.data() + m * 8, fill, 8);
      continue;
    }
    for (std::size_t k = 0; k < 8; ++k) {
      row[m * 8 + k] = (bits & (0x80 >> k)) ? record[next_literal++] : fill;
    }
  }
  return length;
}

}  // namespace formats
