#include "tools/mikprint/raster_compression.h"

#include <algorithm>

namespace tools::mikprint {
namespace {

// The row never exceeds the limit, so the subtraction cannot wrap; at the limit it yields 0 and
// nothing is added.
void Repeat(std::vector<std::uint8_t>& row, std::size_t count, std::uint8_t byte) {
  row.insert(row.end(), std::min(count, MaxRasterRowBytes - row.size()), byte);
}

// Reads the bytes of a delta encoding in order; past the end every byte reads as 0 and
// `Ended` says so.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> data) : data_(data) {}
  bool Ended() const { return at_ >= data_.size(); }
  std::uint8_t Next() { return Ended() ? 0 : data_[at_++]; }
  // A field of the command byte whose largest value says that bytes follow, each adding its
  // value, until one below 255.
  std::size_t Extended(std::size_t field, std::size_t largest) {
    if (field < largest) return field;
    for (std::uint8_t more = 255; more == 255 && !Ended(); field += more) more = Next();
    return field;
  }

 private:
  std::span<const std::uint8_t> data_;
  std::size_t at_ = 0;
};

// Writes bytes into the seed row from a position, growing it with blank bytes as needed.
class SeedWriter {
 public:
  explicit SeedWriter(std::vector<std::uint8_t>& row) : row_(row) {}
  void Skip(std::size_t offset) { at_ = std::min(at_ + offset, MaxRasterRowBytes); }
  void Put(std::uint8_t byte) {
    if (at_ >= MaxRasterRowBytes) return;
    if (at_ >= row_.size()) row_.resize(at_ + 1, 0);
    row_[at_++] = byte;
  }

 private:
  std::vector<std::uint8_t>& row_;
  std::size_t at_ = 0;
};

// Command byte: the count less one in the top three bits, the offset in the low five (31:
// more offset bytes follow); then the replacement bytes.
void DeltaRow(std::span<const std::uint8_t> data, std::vector<std::uint8_t>& row) {
  Reader in(data);
  SeedWriter out(row);
  while (!in.Ended()) {
    const std::uint8_t command = in.Next();
    const std::size_t count = (command >> 5) + 1u;
    out.Skip(in.Extended(command & 0x1F, 31));
    for (std::size_t i = 0; i < count && !in.Ended(); ++i) out.Put(in.Next());
  }
}

// Command byte, top bit clear: a literal replacement, offset in bits 6..3 (15: more), count
// less one in bits 2..0 (7: more). Top bit set: a run, offset in bits 6..5 (3: more), count
// less two in bits 4..0 (31: more), then the one byte repeated.
void ReplacementDeltaRow(std::span<const std::uint8_t> data, std::vector<std::uint8_t>& row) {
  Reader in(data);
  SeedWriter out(row);
  while (!in.Ended()) {
    const std::uint8_t command = in.Next();
    if ((command & 0x80) == 0) {
      out.Skip(in.Extended((command >> 3) & 0x0F, 15));
      const std::size_t count = in.Extended(command & 0x07, 7) + 1;
      for (std::size_t i = 0; i < count && !in.Ended(); ++i) out.Put(in.Next());
    } else {
      out.Skip(in.Extended((command >> 5) & 0x03, 3));
      const std::size_t count = std::min(in.Extended(command & 0x1F, 31) + 2, MaxRasterRowBytes);
      if (in.Ended()) break;
      const std::uint8_t byte = in.Next();
      for (std::size_t i = 0; i < count; ++i) out.Put(byte);
    }
  }
}

}  // namespace

bool IsRasterCompression(std::int64_t mode) { return (mode >= 0 && mode <= 3) || mode == 9; }

void DecodeRasterRow(std::span<const std::uint8_t> data, RasterCompression compression,
                     std::vector<std::uint8_t>& row) {
  switch (compression) {
    case RasterCompression::None:
      row.assign(data.begin(), data.begin() + std::min(data.size(), MaxRasterRowBytes));
      break;
    case RasterCompression::RunLength:
      row.clear();
      for (std::size_t at = 0; at + 1 < data.size(); at += 2)
        Repeat(row, data[at] + 1u, data[at + 1]);
      break;
    case RasterCompression::PackBits:
      row.clear();
      for (std::size_t at = 0; at < data.size();) {
        const auto control = static_cast<std::int8_t>(data[at++]);
        if (control >= 0) {
          const std::size_t count = std::min<std::size_t>(control + 1u, data.size() - at);
          for (std::size_t i = 0; i < count; ++i) Repeat(row, 1, data[at + i]);
          at += count;
        } else if (control != -128 && at < data.size()) {
          Repeat(row, 1u - control, data[at++]);
        }
      }
      break;
    case RasterCompression::DeltaRow:
      DeltaRow(data, row);
      break;
    case RasterCompression::ReplacementDeltaRow:
      ReplacementDeltaRow(data, row);
      break;
  }
}

}  // namespace tools::mikprint
