#include "editor/tools/cut_buffer.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "editor/surface/pixels.h"

namespace editor::tools {
namespace {

using Picture = std::vector<std::string>;
using Video = std::array<std::uint8_t, surface::ScreenBytes>;

class CutBufferTest : public ::testing::Test {
 protected:
  void Ink(int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) video_[surface::PixelAddress(x, y)] |= surface::PixelMask(x);
  }
  void Take(CutBlock block) { CaptureCutFrom(video_, block, cut_); }
  formats::CutHeader Header() const { return CutHeaderOf(cut_); }
  std::vector<std::uint8_t> Row(int r) const {
    const formats::CutHeader header = Header();
    const auto* row = cut_.data() + formats::CutHeaderBytes + r * header.bytes_per_row;
    return {row, row + header.bytes_per_row};
  }
  // The cut's pixels as text, the whole row including bits outside the cut.
  Picture Pixels() const {
    Picture picture;
    for (int r = 0; r < Header().rows; ++r) {
      std::string line;
      for (std::uint8_t byte : Row(r))
        for (int bit = 7; bit >= 0; --bit) line += (byte >> bit) & 1 ? '#' : '.';
      picture.push_back(line);
    }
    return picture;
  }

  Video video_{};
  CutBuffer cut_{};
};

TEST_F(CutBufferTest, CaptureKeepsOnlyTheBlocksBitsAndASpareByte) {
  Ink(0, 0, 639, 191);
  Take({3, 12, 0, 1});
  EXPECT_EQ(Header(), (formats::CutHeader{3, 9, 3, 2}));
  EXPECT_EQ(Row(0), (std::vector<std::uint8_t>{0x1F, 0xF8, 0x00}));
  EXPECT_EQ(Row(1), Row(0));

  Take({7, 7, 5, 6});  // one pixel wide, in the last bit of its byte
  EXPECT_EQ(Header(), (formats::CutHeader{7, 0, 2, 2}));
  EXPECT_EQ(Row(0), (std::vector<std::uint8_t>{0x01, 0x00}));

  Take({0, 639, 0, 191});  // the whole drawing area
  EXPECT_EQ(Header(), (formats::CutHeader{0, 639, 81, 192}));
  const std::vector<std::uint8_t> last_row = Row(191);
  ASSERT_EQ(last_row.size(), 81u);
  EXPECT_EQ(last_row[80], 0x00);
  EXPECT_EQ(last_row[79], 0xFF);
}

TEST_F(CutBufferTest, AlignShiftsToThePastePosition) {
  Ink(0, 0, 639, 1);
  Take({3, 12, 0, 1});
  AlignCut(cut_, 16 & 7);  // pasted at x = 16: 3 bits to the left
  EXPECT_EQ(Header().bit_offset, 0);
  EXPECT_EQ(Row(0), (std::vector<std::uint8_t>{0xFF, 0xC0, 0x00}));
  Take({3, 12, 0, 1});
  AlignCut(cut_, 21 & 7);  // pasted at x = 21: 2 bits to the right
  EXPECT_EQ(Header().bit_offset, 5);
  EXPECT_EQ(Row(0), (std::vector<std::uint8_t>{0x07, 0xFE, 0x00}));
  EXPECT_EQ(Row(1), Row(0));
}

TEST_F(CutBufferTest, AlignNeverCarriesPixelsAcrossRows) {
  // Rows that differ, the block's last pixel in the last bit of its byte.
  Ink(8, 0, 15, 0);
  Ink(8, 1, 8, 1);
  Ink(15, 2, 15, 2);
  Take({8, 15, 0, 2});
  const Picture taken = Pixels();
  AlignCut(cut_, 7);
  EXPECT_EQ(Pixels(), (Picture{
                          ".......########.",
                          ".......#........",
                          "..............#.",
                      }));
  AlignCut(cut_, 0);
  EXPECT_EQ(Pixels(), taken);
}

TEST_F(CutBufferTest, ReflectWidthMirrorsAndEndsOnAByteBoundary) {
  // A 10-pixel "L": a full top row and its first pixel below.
  Ink(3, 0, 12, 0);
  Ink(3, 1, 3, 1);
  Take({3, 12, 0, 1});
  ReflectCutWidth(cut_);
  EXPECT_EQ(Header().bit_offset, 6);
  EXPECT_EQ(Pixels(), (Picture{
                          "......##########........",
                          "...............#........",
                      }));
  Take({3, 12, 0, 1});
  const Picture original = Pixels();
  ReflectCutWidth(cut_);
  ReflectCutWidth(cut_);
  AlignCut(cut_, 3);
  EXPECT_EQ(Pixels(), original);

  Take({0, 15, 0, 1});  // a width of whole bytes keeps bit offset 0
  ReflectCutWidth(cut_);
  EXPECT_EQ(Header().bit_offset, 0);
}

TEST_F(CutBufferTest, ReflectHeightExchangesRows) {
  Ink(0, 0, 7, 0);
  Ink(0, 1, 3, 1);
  Ink(0, 2, 0, 2);
  Take({0, 7, 0, 2});
  ReflectCutHeight(cut_);
  EXPECT_EQ(Row(0)[0], 0x80);
  EXPECT_EQ(Row(1)[0], 0xF0);
  EXPECT_EQ(Row(2)[0], 0xFF);
  ReflectCutHeight(cut_);
  EXPECT_EQ(Row(0)[0], 0xFF);
  EXPECT_EQ(Row(2)[0], 0x80);
}

TEST_F(CutBufferTest, AnEmptiedCutHasNoRows) {
  Ink(0, 0, 7, 0);
  Take({0, 7, 0, 0});
  EmptyCut(cut_);
  EXPECT_TRUE(Header().Empty());
}

}  // namespace
}  // namespace editor::tools
