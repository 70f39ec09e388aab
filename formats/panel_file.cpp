/*
 * Encodes panel rows as a header followed by records that each carry a repeat count and one row,
 * and decodes such files. EncodePanelFile pulls records from PanelRecordEncoder until it returns
 * an empty one. DecodePanelFile picks row width and record kind from the signature and width code,
 * then XORs each expanded row into the panel, so rows already inked there are combined with the
 * file's, not replaced.
 */
#include "formats/panel_file.h"

#include <algorithm>
#include <cstring>

namespace formats {

namespace {

// The format a signed file's width code selects; codes other than the three read as "0".
PanelFormat FormatOfWidthCode(std::uint8_t width_code) {
  switch (width_code) {
    case 0xFF:
      return PanelFormat::Columns132;
    case 0x1F:
      return PanelFormat::Laser;
    default:
      return PanelFormat::Columns80;
  }
}

bool IsRowRecordWidthCode(std::uint8_t width_code) {
  return width_code == 0x0F || width_code == 0x1F || width_code == 0xFF;
}

// Expands the record at the start of `bytes` into `row`; returns its length, 0 when cut short.
std::size_t DecodeRecord(PanelRecordKind kind, std::span<const std::uint8_t> bytes,
                         std::span<std::uint8_t> row) {
  if (kind == PanelRecordKind::Row) {
    return DecodeRowRecord(bytes, row);
  }
  if (bytes.size() < PlainRecordBytes) {
    return 0;
  }
  // Byte 0 is the repeat count, which DecodePanelFile reads itself; the row follows it
  // uncompressed.
  std::copy_n(bytes.begin() + 1, row.size(), row.begin());
  return PlainRecordBytes;
}

// target ^= row, for rows of 120 or 200 bytes. Eight bytes at a time keeps unoptimised and
// instrumented builds fast too.
void XorInto(std::span<std::uint8_t> target, std::span<const std::uint8_t> row) {
  // Row lengths must be multiples of 8: 120 is 15 steps, 200 is 25. memcpy allows spans that are
  // not aligned for 64-bit access.
  for (std::size_t i = 0; i < row.size(); i += 8) {
    std::uint64_t a;
    std::uint64_t b;
    std::memcpy(&a, target.data() + i, 8);
    std::memcpy(&b, row.data() + i, 8);
    a ^= b;
    std::memcpy(target.data() + i, &a, 8);
  }
}

}  // namespace

PanelRecordEncoder::PanelRecordEncoder(ConstPanelBlocks panel, PanelFormat format)
    : panel_(panel), row_bytes_(GeometryOf(format).file_row_bytes) {}

std::span<const std::uint8_t> PanelRecordEncoder::Next() {
  if (next_row_ >= PanelRows) {
    return {};
  }
  const std::span<const std::uint8_t> row = panel_.Row(next_row_).first(row_bytes_);
  int count = 1;
  // The row bound is tested before the next row is looked at. Bytes beyond the file's row width
  // are not compared, so they cannot split a run.
  while (count < MaxWrittenRowCount && next_row_ + count < PanelRows &&
         std::ranges::equal(row, panel_.Row(next_row_ + count).first(row_bytes_))) {
    ++count;
  }
  next_row_ += count;
  // The span points into record_, which the next call overwrites, so its bytes must be copied out
  // first.
  return std::span(record_).first(EncodeRowRecord(static_cast<std::uint8_t>(count), row, record_));
}

PanelHeader HeaderAsStored(PanelHeader header, PanelFormat format) {
  header[header_field::WidthCode] = GeometryOf(format).width_code;
  return header;
}

std::vector<std::uint8_t> EncodePanelFile(ConstPanelBlocks panel, PanelFormat format,
                                          PanelHeader header) {
  header = HeaderAsStored(header, format);
  std::vector<std::uint8_t> file;
  file.reserve(MaxPanelFileBytes);
  file.assign(header.begin(), header.end());
  PanelRecordEncoder encoder(panel, format);
  for (auto record = encoder.Next(); !record.empty(); record = encoder.Next()) {
    file.insert(file.end(), record.begin(), record.end());
  }
  return file;
}

PanelReadResult DecodePanelFile(std::span<const std::uint8_t> file, PanelBlocks panel) {
  PanelReadResult result;
  if (file.size() < PanelHeaderBytes) {
    return result;
  }
  std::size_t row_bytes = 120;
  std::size_t position = 0;
  result.format = PanelFormat::Columns80;
  if (HasPanelSignature(file)) {
    PanelHeader& header = result.header.emplace();
    std::copy_n(file.begin(), PanelHeaderBytes, header.begin());
    const std::uint8_t width_code = header[header_field::WidthCode];
    result.format = FormatOfWidthCode(width_code);
    // Another width code in a signed file still keeps the header, but rows stay at 120 bytes and
    // the record kind at its default.
    if (IsRowRecordWidthCode(width_code)) {
      result.records = PanelRecordKind::Row;
      row_bytes = GeometryOf(*result.format).file_row_bytes;
    }
    position = PanelHeaderBytes;
  }

  std::array<std::uint8_t, PanelRowStride> row_buffer;
  const std::span<std::uint8_t> row = std::span(row_buffer).first(row_bytes);
  int next_row = 0;
  for (;;) {
    if (next_row >= PanelRows) {
      result.end = PanelReadEnd::AllRows;
      break;
    }
    const std::span<const std::uint8_t> rest = file.subspan(position);
    if (rest.empty()) {
      result.end = PanelReadEnd::FileEnded;
      break;
    }
    const std::uint8_t count = rest[0];
    if (count == 0 || count > MaxReadRowCount) {
      result.end = PanelReadEnd::BadCount;
      break;
    }
    const std::size_t length = DecodeRecord(result.records, rest, row);
    // A record cut short changes no row and is left out of bytes_read.
    if (length == 0) {
      result.end = PanelReadEnd::FileEnded;
      break;
    }
    // A count that runs past row 767 combines the rows up to 767 and no further.
    for (int i = 0; i < count && next_row < PanelRows; ++i, ++next_row) {
      XorInto(panel.Row(next_row).first(row_bytes), row);
    }
    // The whole record counts as read even when its count was cut: at row 767 a count of 2
    // combines one row.
    position += length;
  }
  result.rows_read = next_row;
  result.bytes_read = position;
  return result;
}

}  // namespace formats
