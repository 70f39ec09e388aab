#include "tools/pages/ccitt_g4.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace tools::pages {
namespace {

// A code as T.4 writes it, most significant bit first.
struct Code {
  std::uint16_t bits = 0;
  std::uint8_t length = 0;
};

template <std::size_t N>
constexpr std::array<Code, N> Codes(const std::array<std::string_view, N>& texts) {
  std::array<Code, N> codes{};
  for (std::size_t i = 0; i < N; ++i) {
    for (const char c : texts[i]) {
      codes[i].bits = static_cast<std::uint16_t>(codes[i].bits << 1 | (c == '1'));
      ++codes[i].length;
    }
  }
  return codes;
}

// Terminating codes: runs of 0 to 63.
constexpr auto WhiteRuns = Codes<64>({
    "00110101", "000111",   "0111",     "1000",     "1011",     "1100",     "1110",     "1111",
    "10011",    "10100",    "00111",    "01000",    "001000",   "000011",   "110100",   "110101",
    "101010",   "101011",   "0100111",  "0001100",  "0001000",  "0010111",  "0000011",  "0000100",
    "0101000",  "0101011",  "0010011",  "0100100",  "0011000",  "00000010", "00000011", "00011010",
    "00011011", "00010010", "00010011", "00010100", "00010101", "00010110", "00010111", "00101000",
    "00101001", "00101010", "00101011", "00101100", "00101101", "00000100", "00000101", "00001010",
    "00001011", "01010010", "01010011", "01010100", "01010101", "00100100", "00100101", "01011000",
    "01011001", "01011010", "01011011", "01001010", "01001011", "00110010", "00110011", "00110100",
});
constexpr auto BlackRuns = Codes<64>({
    "0000110111",   "010",          "11",           "10",           "011",          "0011",
    "0010",         "00011",        "000101",       "000100",       "0000100",      "0000101",
    "0000111",      "00000100",     "00000111",     "000011000",    "0000010111",   "0000011000",
    "0000001000",   "00001100111",  "00001101000",  "00001101100",  "00000110111",  "00000101000",
    "00000010111",  "00000011000",  "000011001010", "000011001011", "000011001100", "000011001101",
    "000001101000", "000001101001", "000001101010", "000001101011", "000011010010", "000011010011",
    "000011010100", "000011010101", "000011010110", "000011010111", "000001101100", "000001101101",
    "000011011010", "000011011011", "000001010100", "000001010101", "000001010110", "000001010111",
    "000001100100", "000001100101", "000001010010", "000001010011", "000000100100", "000000110111",
    "000000111000", "000000100111", "000000101000", "000001011000", "000001011001", "000000101011",
    "000000101100", "000001011010", "000001100110", "000001100111",
});
// Make-up codes: runs of 64 to 1728 in steps of 64.
constexpr auto WhiteMakeUps = Codes<27>({
    "11011",     "10010",     "010111",    "0110111",   "00110110",  "00110111",  "01100100",
    "01100101",  "01101000",  "01100111",  "011001100", "011001101", "011010010", "011010011",
    "011010100", "011010101", "011010110", "011010111", "011011000", "011011001", "011011010",
    "011011011", "010011000", "010011001", "010011010", "011000",    "010011011",
});
constexpr auto BlackMakeUps = Codes<27>({
    "0000001111",    "000011001000",  "000011001001",  "000001011011",  "000000110011",
    "000000110100",  "000000110101",  "0000001101100", "0000001101101", "0000001001010",
    "0000001001011", "0000001001100", "0000001001101", "0000001110010", "0000001110011",
    "0000001110100", "0000001110101", "0000001110110", "0000001110111", "0000001010010",
    "0000001010011", "0000001010100", "0000001010101", "0000001011010", "0000001011011",
    "0000001100100", "0000001100101",
});
// Make-up codes both colours share: runs of 1792 to 2560 in steps of 64.
constexpr auto SharedMakeUps = Codes<13>({
    "00000001000",
    "00000001100",
    "00000001101",
    "000000010010",
    "000000010011",
    "000000010100",
    "000000010101",
    "000000010110",
    "000000010111",
    "000000011100",
    "000000011101",
    "000000011110",
    "000000011111",
});
constexpr int LongestMakeUp = 2560;

// The two-dimensional modes.
constexpr Code Pass{0b0001, 4};
constexpr Code Horizontal{0b001, 3};
// Vertical: a1 at b1 + offset, offsets -3 to 3.
constexpr std::array<Code, 7> Vertical{{{0b0000010, 7},
                                        {0b000010, 6},
                                        {0b010, 3},
                                        {0b1, 1},
                                        {0b011, 3},
                                        {0b000011, 6},
                                        {0b0000011, 7}}};
constexpr Code EndOfLine{0b000000000001, 12};

// Codes packed most significant bit first. Bits wait in a 64-bit word until 32 are there and go
// out as four bytes at once: a code is at most 13 bits, so the 32 bits taken out are always
// still in the word.
class BitWriter {
 public:
  explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}

  void Put(Code code) {
    pending_ = pending_ << code.length | code.bits;
    count_ += code.length;
    if (count_ >= 32) {
      count_ -= 32;
      const auto word = static_cast<std::uint32_t>(pending_ >> count_);
      const std::size_t at = out_.size();
      out_.resize(at + 4);
      for (int i = 0; i < 4; ++i) out_[at + i] = static_cast<std::uint8_t>(word >> (24 - 8 * i));
    }
  }

  // `count` one bits.
  void PutOnes(int count) {
    for (; count > 8; count -= 8) Put({0xFF, 8});
    Put({static_cast<std::uint16_t>((1u << count) - 1), static_cast<std::uint8_t>(count)});
  }

  void PutRun(int run, bool black) {
    while (run >= LongestMakeUp) {
      Put(SharedMakeUps.back());
      run -= LongestMakeUp;
    }
    if (run >= 64) {
      const int sixty_fours = run / 64;
      const std::array<Code, 27>& make_ups = black ? BlackMakeUps : WhiteMakeUps;
      Put(sixty_fours <= 27 ? make_ups[sixty_fours - 1] : SharedMakeUps[sixty_fours - 28]);
      run -= sixty_fours * 64;
    }
    Put((black ? BlackRuns : WhiteRuns)[run]);
  }

  // Writes the bits still waiting, the last byte padded with zero bits.
  void Flush() {
    const int bytes = (count_ + 7) / 8;
    const std::uint64_t padded = pending_ << (8 * bytes - count_);
    for (int i = bytes - 1; i >= 0; --i) out_.push_back(static_cast<std::uint8_t>(padded >> 8 * i));
    count_ = 0;
    pending_ = 0;
  }

 private:
  std::vector<std::uint8_t>& out_;
  std::uint64_t pending_ = 0;
  int count_ = 0;
};

// The row `y` of a part as where its colour changes: positions left to right, the first a change
// to black (left of the row is white), then alternately; after them the width, as the
// imaginary changes past the row's end, often enough that every search ends on one. Before its
// first row, a part is all white.
class Changes {
 public:
  // A row has at most one change a pixel and one at its end, then the three past its end.
  explicit Changes(int width)
      : width_(width),
        bits_((static_cast<std::size_t>(width) + 63) / 64 * 8, 0),
        positions_(static_cast<std::size_t>(width) + 4, width) {}

  void Load(const platform::MonoBitmap& picture, const PixelRect& part, int y) {
    CopyPartRow(picture, part, y, bits_);
    int* next = positions_.data();
    std::uint64_t before = 0;  // the last pixel of the word before, in the top bit
    for (std::size_t i = 0; i < bits_.size() / 8; ++i) {
      const std::uint64_t word = Word(i);
      // A bit is set where a pixel differs from the one left of it. The padding after the row
      // is white, so a change there is only one at the row's end, which reads as the first of
      // the changes past it.
      std::uint64_t changed = word ^ (word >> 1 | before);
      before = word << 63;
      const int first = static_cast<int>(i * 64);
      while (changed != 0) {
        const int bit = std::countl_zero(changed);
        *next++ = first + bit;
        changed &= ~(std::uint64_t{1} << (63 - bit));
      }
    }
    std::fill_n(next, 3, width_);
  }

  int operator[](std::size_t i) const { return positions_[i]; }

  void Swap(Changes& other) {
    bits_.swap(other.bits_);
    positions_.swap(other.positions_);
  }

 private:
  // Word `i`, its first pixel in the most significant bit.
  std::uint64_t Word(std::size_t i) const {
    std::uint64_t word;
    std::memcpy(&word, bits_.data() + i * 8, sizeof word);
    return std::endian::native == std::endian::little ? __builtin_bswap64(word) : word;
  }

  int width_;
  std::vector<std::uint8_t> bits_;
  std::vector<int> positions_;
};

// One row coded against the one above it.
void EncodeRow(const Changes& coding, const Changes& reference, int width, BitWriter& out) {
  int a0 = -1;
  bool black = false;      // the colour of a0
  std::size_t next_a = 0;  // the first change on the coding row right of a0
  std::size_t next_b = 0;  // where the search for b1 starts
  while (a0 < width) {
    while (coding[next_a] <= a0) ++next_a;
    const int a1 = coding[next_a];
    // b1: the first change on the reference row right of a0 to the colour opposite a0's;
    // changes to black are the even ones. After a vertical step left of b1 the one before it
    // may be the next, so the search starts one back.
    if (next_b > 0) --next_b;
    while (reference[next_b] <= a0 || (next_b % 2 == 0) == black) ++next_b;
    const int b1 = reference[next_b];
    const int b2 = reference[next_b + 1];
    if (b2 < a1) {
      out.Put(Pass);
      a0 = b2;
    } else if (a1 == b1) {
      // The row above changes at the same places: a one-bit code a change for as long as they
      // agree (each b1 then the change after the last, of the other colour and further right).
      int same = 0;
      do {
        a0 = coding[next_a++];
        ++next_b;
        ++same;
      } while (a0 < width && coding[next_a] == reference[next_b]);
      out.PutOnes(same);
      black ^= same % 2 == 1;
    } else if (a1 - b1 >= -3 && a1 - b1 <= 3) {
      out.Put(Vertical[a1 - b1 + 3]);
      a0 = a1;
      black = !black;
    } else {
      const int a2 = coding[next_a + 1];
      out.Put(Horizontal);
      out.PutRun(a1 - std::max(a0, 0), black);
      out.PutRun(a2 - a1, !black);
      a0 = a2;
    }
  }
}

}  // namespace

std::vector<std::uint8_t> EncodeG4(const platform::MonoBitmap& picture, const PixelRect& part,
                                   std::size_t max_bytes) {
  std::vector<std::uint8_t> out;
  BitWriter writer(out);
  Changes reference(part.width);
  Changes coding(part.width);
  for (int y = 0; y < part.height; ++y) {
    coding.Load(picture, part, y);
    EncodeRow(coding, reference, part.width, writer);
    if (out.size() > max_bytes) return {};
    reference.Swap(coding);
  }
  writer.Put(EndOfLine);
  writer.Put(EndOfLine);
  writer.Flush();
  if (out.size() > max_bytes) return {};
  return out;
}

}  // namespace tools::pages
