#include "formats/cut_record.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace formats {
namespace {

TEST(CutRecordTest, HeaderWordsAreLittleEndian) {
  // A cut of 2 rows, 3 bytes a row (2 data bytes and the spare), 10 pixels from bit 3.
  constexpr std::array<std::uint8_t, CutHeaderBytes> Bytes = {
      0x03,        // bit offset
      0x09, 0x00,  // width less one
      0x03, 0x00,  // bytes per row
      0x02, 0x00,  // rows
  };
  static_assert(Bytes.size() == 7);
  const CutHeader header = ReadCutHeader(Bytes);
  EXPECT_EQ(header, (CutHeader{3, 9, 3, 2}));
  EXPECT_EQ(header.DataBytes(), 6u);
  EXPECT_EQ(header.RecordBytes(), 13u);

  std::array<std::uint8_t, CutHeaderBytes> written{};
  WriteCutHeader(written, {7, 0x0201, 0x0403, 0x0605});
  EXPECT_EQ(written,
            (std::array<std::uint8_t, CutHeaderBytes>{7, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06}));
}

TEST(CutRecordTest, EmptyWhenNoBytesOrNoRows) {
  EXPECT_TRUE(CutHeader{}.Empty());
  EXPECT_TRUE((CutHeader{0, 5, 2, 0}.Empty()));
  EXPECT_TRUE((CutHeader{0, 5, 0, 3}.Empty()));
  EXPECT_FALSE((CutHeader{0, 0, 2, 1}.Empty()));
}

TEST(CutRecordTest, SoundHeadersAreThoseTheEditorCanDraw) {
  struct Case {
    CutHeader header;
    bool sound;
  };
  const Case cases[] = {
      {{}, true},                 // empty
      {{0, 639, 81, 192}, true},  // the whole drawing area
      {{7, 0, 2, 1}, true},       // one pixel in the last bit
      {{7, 7, 2, 1}, true},       // 8 pixels moved into the spare byte
      {{6, 9, 3, 2}, true},       // a 10-pixel cut mirrored
      {{8, 0, 2, 1}, false},      // bit offset past the byte
      {{0, 8, 2, 1}, false},      // 9 pixels leave no spare byte
      {{7, 8, 3, 1}, true},       // 9 pixels from bit 7 in two bytes and the spare
      {{0, 7, 1, 1}, false},      // no spare byte at all
      {{0, 0, 256, 1}, false},    // bytes per row beyond 8 bits
      {{0, 0, 2, 256}, false},    // rows beyond 8 bits
      {{0, 0, 100, 171}, false},  // 17,100 data bytes: more than the buffer holds
      {{0, 0, 100, 170}, true},   // 17,000 data bytes: exactly the buffer
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CutHeaderIsSound(c.header), c.sound)
        << int{c.header.bit_offset} << " " << c.header.width_less_one << " "
        << c.header.bytes_per_row << " " << c.header.rows;
  }
}

}  // namespace
}  // namespace formats
