/*
 * Keeps a captured bitmap as a header followed by packed rows, and shifts or mirrors it in place.
 * The header's bit offset says how many unused bits precede the first pixel of each row, so
 * whatever moves the bits must rewrite it. Each captured row ends in a spare zero byte, which
 * gives the shifts room without mixing neighbouring rows.
 */
#include "editor/tools/cut_buffer.h"

#include <algorithm>
#include <cassert>

#include "editor/surface/pixels.h"

namespace editor::tools {
namespace {

std::span<std::uint8_t> DataOf(CutBytes cut, const formats::CutHeader& header) {
  return cut.subspan(formats::CutHeaderBytes, header.DataBytes());
}

std::uint8_t ReverseBits(std::uint8_t byte) {
  std::uint8_t reversed = 0;
  for (int bit = 0; bit < 8; ++bit) {
    if (byte & (1 << bit)) reversed |= static_cast<std::uint8_t>(0x80 >> bit);
  }
  return reversed;
}

}  // namespace

formats::CutHeader CutHeaderOf(ConstCutBytes cut) { return formats::ReadCutHeader(cut); }

void EmptyCut(CutBytes cut) { formats::WriteCutHeader(cut, formats::CutHeader{}); }

void CaptureCutFrom(std::span<const std::uint8_t, surface::ScreenBytes> video, CutBlock block,
                    CutBytes cut) {
  assert(block.left >= 0 && block.left <= block.right && block.right < surface::ScreenWidthPx);
  assert(block.top >= 0 && block.top <= block.bottom && block.bottom < surface::DrawingRows);
  const int first_column = block.left / 8;
  const int spanned = block.right / 8 - first_column + 1;
  // One byte more than the block spans: shifting to a larger offset pushes up to 7 pixels past the
  // last spanned byte.
  const int bytes_per_row = spanned + 1;
  const int rows = block.bottom - block.top + 1;
  // Arithmetic shifts of 80h: the k leftmost bits set.
  const auto left_bits = [](int k) { return static_cast<std::uint8_t>(0xFF00 >> k); };
  const int left_cut = block.left & 7;
  // For x 13 to 30 the row spans 3 bytes; the first is masked with 07h and the last with FEh. In a
  // block one byte wide both masks fall on the same byte.
  const auto keep_first = static_cast<std::uint8_t>(~left_bits(left_cut));
  const std::uint8_t keep_last = left_bits((block.right & 7) + 1);

  std::uint8_t* row = cut.data() + formats::CutHeaderBytes;
  for (int y = block.top; y <= block.bottom; ++y) {
    std::copy_n(video.data() + surface::PixelAddress(block.left, y), spanned, row);
    row[spanned] = 0;
    row[0] &= keep_first;
    row[spanned - 1] &= keep_last;
    row += bytes_per_row;
  }
  formats::WriteCutHeader(
      cut,
      {static_cast<std::uint8_t>(left_cut), static_cast<std::uint16_t>(block.right - block.left),
       static_cast<std::uint16_t>(bytes_per_row), static_cast<std::uint16_t>(rows)});
}

// `target` must be 0 to 7. The data is shifted as one run across row ends, which works because the
// bits outside the pixels are zero.
void AlignCut(CutBytes cut, std::uint8_t target) {
  formats::CutHeader header = CutHeaderOf(cut);
  if (header.bit_offset == target) return;
  const std::span<std::uint8_t> data = DataOf(cut, header);
  if (header.bit_offset > target) {
    const int k = header.bit_offset - target;
    // Goes upward so that the next byte is still unshifted when its top bits are taken. From
    // offset 5 to 2, bytes 07h FFh make the first one 3Fh.
    for (std::size_t i = 0; i < data.size(); ++i) {
      const int next = i + 1 < data.size() ? data[i + 1] : 0;
      data[i] = static_cast<std::uint8_t>((data[i] << k) | (next >> (8 - k)));
    }
  } else {
    const int k = target - header.bit_offset;
    // Goes downward for the same reason, as each byte takes low bits from the one before it.
    for (std::size_t i = data.size(); i-- > 0;) {
      const int previous = i > 0 ? data[i - 1] : 0;
      data[i] = static_cast<std::uint8_t>((data[i] >> k) | (previous << (8 - k)));
    }
  }
  header.bit_offset = target;
  formats::WriteCutHeader(cut, header);
}

void ReflectCutWidth(CutBytes cut) {
  // With the pixels starting at bit 7 of the first byte, the unused bits all lie at the row's end.
  AlignCut(cut, 0);
  formats::CutHeader header = CutHeaderOf(cut);
  if (header.Empty()) return;
  const std::size_t width = std::size_t{header.width_less_one} + 1;
  // Just the bytes holding pixels are reversed, so the spare byte stays last.
  const std::size_t held = std::min<std::size_t>((width + 7) / 8, header.bytes_per_row);
  std::uint8_t* row = cut.data() + formats::CutHeaderBytes;
  for (int r = 0; r < header.rows; ++r, row += header.bytes_per_row) {
    std::reverse(row, row + held);
    std::transform(row, row + held, row, ReverseBits);
  }
  // The unused end bits are now in front: 18 pixels fill 3 bytes with 6 bits over, so the new
  // offset is 6.
  header.bit_offset = width % 8 != 0 ? static_cast<std::uint8_t>(8 - width % 8) : 0;
  formats::WriteCutHeader(cut, header);
}

void ReflectCutHeight(CutBytes cut) {
  const formats::CutHeader header = CutHeaderOf(cut);
  std::uint8_t* data = cut.data() + formats::CutHeaderBytes;
  const std::size_t stride = header.bytes_per_row;
  // Swaps rows from the middle outward: of 5 rows, 1 and 3, then 0 and 4, while row 2 stays. With
  // fewer than two rows nothing happens.
  for (int i = header.rows / 2; i >= 1; --i) {
    std::swap_ranges(data + (i - 1) * stride, data + i * stride, data + (header.rows - i) * stride);
  }
}

}  // namespace editor::tools
