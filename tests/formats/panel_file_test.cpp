/*
 * Encodes panels of 768 rows by 200 bytes into panel files, decodes them again and checks what
 * comes out, byte by byte where the layout matters. Most tests either round-trip a drawing made by
 * FillLikeADrawing through EncodePanelFile and DecodePanelFile, or build a file by hand from
 * SignedFile and AppendBlankRecord to reach inputs the encoder does not write. The decoder
 * combines rows with what the panel already holds, so a fresh, blank PanelMemory is needed
 * wherever the result is compared with the original. PanelReadResult tells how far the reading
 * came and why it stopped.
 */
#include "formats/panel_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace formats {
namespace {

constexpr PanelFormat AllFormats[] = {PanelFormat::Columns80, PanelFormat::Columns132,
                                      PanelFormat::Laser};

// A panel like a drawing: blank stretches, runs of identical rows longer than one record can
// hold, sparse lines and rows of noise, with ink also past the used width of format "2".
void FillLikeADrawing(PanelMemory& panel, std::uint32_t seed) {
  // A fixed seed gives the same noise on every run, so a failure can be repeated from the seed in
  // its message.
  std::mt19937 random(seed);
  const PanelBlocks blocks = panel.Blocks();
  for (int y = 0; y < PanelRows; ++y) {
    const auto row = blocks.Row(y);
    // Bands of 32 rows cycle through the three kinds, and the seed shifts where the cycle starts.
    // With seed 0, rows 0 to 31 are kind 0, rows 32 to 63 sparse and rows 64 to 95 noise. Kind 0
    // has no branch below: those rows keep what the panel held, so it must come in blank.
    const int kind = (y / 32 + static_cast<int>(seed)) % 3;
    // Even seeds only. A record written by the encoder counts at most 249 rows, so this run has to
    // be split over more than one.
    if (seed % 2 == 0 && y >= 256 && y < 600) {
      std::fill(row.begin(), row.end(), 0x55);  // 344 identical rows
    } else if (kind == 1) {
      // The inked byte moves one place with each row, so neighbouring rows differ and cannot share
      // a record.
      row[y % 200] = 0x81;  // a sparse line
    } else if (kind == 2) {
      for (auto& byte : row) {
        byte = static_cast<std::uint8_t>(random());
      }
    }
  }
}

// The count bytes of the row records of `file`, in order.
std::vector<int> RecordCounts(const std::vector<std::uint8_t>& file, std::size_t row_bytes) {
  std::vector<int> counts;
  std::vector<std::uint8_t> row(row_bytes);
  // The file must hold at least a whole header, or this subspan is out of range.
  std::span<const std::uint8_t> rest = std::span(file).subspan(PanelHeaderBytes);
  while (!rest.empty()) {
    // The count goes in before the record is decoded, so a record that fails to decode still
    // leaves its count as the last entry.
    counts.push_back(rest[0]);
    // The size of the row tells the decoder how long the records are; the decoded bytes themselves
    // are not used here, only the length that leads to the next record.
    const std::size_t length = DecodeRowRecord(rest, row);
    if (length == 0) {
      break;
    }
    rest = rest.subspan(length);
  }
  return counts;
}

bool RowIs(ConstPanelBlocks panel, int y, std::uint8_t value) {
  const auto row = panel.Row(y);
  return std::all_of(row.begin(), row.end(), [&](std::uint8_t b) { return b == value; });
}

// Compares rows from up to but not including to, over the full 200 bytes, so stray ink past a
// format's used width counts as a difference.
bool SameRows(ConstPanelBlocks a, ConstPanelBlocks b, int from, int to) {
  for (int y = from; y < to; ++y) {
    if (!std::ranges::equal(a.Row(y), b.Row(y))) {
      return false;
    }
  }
  return true;
}

// A header with the signature and `width_code`, for records to follow.
std::vector<std::uint8_t> SignedFile(std::uint8_t width_code) {
  PanelHeader header = BlankPanelHeader();
  header[header_field::WidthCode] = width_code;
  return std::vector<std::uint8_t>(header.begin(), header.end());
}

// A 17-byte format "0" row record: `count` rows of fill byte `fill`, no literals.
void AppendBlankRecord(std::vector<std::uint8_t>& file, std::uint8_t count, std::uint8_t fill) {
  file.push_back(count);
  file.push_back(fill);
  // One zero bit for each of the row's 120 bytes: 120 / 8 = 15. A wide format needs 25 such bytes,
  // so these records fit only files read as format "0".
  file.insert(file.end(), 15, 0x00);
}

TEST(PanelFileTest, BlankFormat0PanelIsTheHeaderAndFourRecords) {
  PanelMemory panel;
  const auto file = EncodePanelFile(panel.Blocks(), PanelFormat::Columns80, BlankPanelHeader());
  // 121 header bytes and 4 records of 17.
  ASSERT_EQ(file.size(), 189u);
  EXPECT_EQ(file[header_field::WidthCode], 0x0F);
  // 3 x 249 + 21 = 768 rows.
  EXPECT_EQ(RecordCounts(file, 120), (std::vector<int>{249, 249, 249, 21}));
  for (std::size_t i = PanelHeaderBytes; i < file.size(); ++i) {
    // Offsets that are multiples of 17 hold the counts; the fill and the 15 bytes after it must
    // all be zero for blank rows.
    if ((i - PanelHeaderBytes) % 17 != 0) {
      EXPECT_EQ(file[i], 0x00) << "byte " << i;
    }
  }
}

TEST(PanelFileTest, BlankWideFormatsUse27ByteRecords) {
  PanelMemory panel;
  for (const PanelFormat format : {PanelFormat::Columns132, PanelFormat::Laser}) {
    const auto file = EncodePanelFile(panel.Blocks(), format, BlankPanelHeader());
    // Rows of 200 bytes need 200 / 8 = 25 bit bytes, which with the count and the fill make 27.
    EXPECT_EQ(file.size(), PanelHeaderBytes + 4 * 27);
    EXPECT_EQ(file[header_field::WidthCode], GeometryOf(format).width_code);
  }
}

TEST(PanelFileTest, EncodingKeepsTheHeaderAndSetsOnlyTheWidthCode) {
  PanelHeader header = BlankPanelHeader();
  // Starts from the code of another format, so the check fails if the encoder leaves this byte as
  // it was given.
  header[header_field::WidthCode] = 0x0F;
  header[header_field::PrintSide] = 'S';
  header[120] = 0x7E;  // reserved bytes travel unchanged
  PanelMemory panel;
  const auto file = EncodePanelFile(panel.Blocks(), PanelFormat::Laser, header);
  header[header_field::WidthCode] = 0x1F;
  EXPECT_TRUE(std::equal(header.begin(), header.end(), file.begin()));
}

TEST(PanelFileTest, EncodeThenDecodeGivesThePanelBackInEveryFormat) {
  for (const PanelFormat format : AllFormats) {
    // Four seeds cover all three starting points of the band cycle, and both even and odd seeds,
    // with and without the long run.
    for (std::uint32_t seed = 0; seed < 4; ++seed) {
      PanelMemory original;
      FillLikeADrawing(original, seed);
      const auto file = EncodePanelFile(original.Blocks(), format, BlankPanelHeader());
      for (const int count : RecordCounts(file, GeometryOf(format).file_row_bytes)) {
        // The encoder stops at 249 although the decoder also takes 250.
        ASSERT_TRUE(count >= 1 && count <= 249);
      }

      PanelMemory decoded;
      const PanelReadResult read = DecodePanelFile(file, decoded.Blocks());
      ASSERT_EQ(read.end, PanelReadEnd::AllRows);
      EXPECT_EQ(read.rows_read, 768);
      EXPECT_EQ(read.format, format);
      EXPECT_EQ(read.records, PanelRecordKind::Row);
      ASSERT_TRUE(read.header.has_value());
      EXPECT_TRUE(std::equal(read.header->begin(), read.header->end(), file.begin()));

      // Format "0" files carry 120 bytes of each row, the others all 200.
      const std::size_t file_row_bytes = GeometryOf(format).file_row_bytes;
      for (int y = 0; y < PanelRows; ++y) {
        const auto want = original.Blocks().Row(y);
        const auto got = decoded.Blocks().Row(y);
        ASSERT_TRUE(std::equal(want.begin(), want.begin() + file_row_bytes, got.begin()))
            << "format " << PanelFormatCode(format) << " seed " << seed << " row " << y;
        // For format "0" this covers bytes 120 to 199, where the noise rows had ink that the file
        // does not carry. For the other formats the range is empty.
        ASSERT_TRUE(std::all_of(got.begin() + file_row_bytes, got.end(),
                                [](std::uint8_t b) { return b == 0; }));
      }
    }
  }
}

TEST(PanelFileTest, Format2FileFillsTheWholeRowStride) {
  PanelMemory original;
  for (int y = 0; y < PanelRows; ++y) {
    original.Blocks().Row(y)[199] = 0x01;  // beyond the 150 bytes in use
  }
  const auto file = EncodePanelFile(original.Blocks(), PanelFormat::Laser, BlankPanelHeader());
  PanelMemory decoded;
  const PanelReadResult read = DecodePanelFile(file, decoded.Blocks());
  EXPECT_EQ(read.format, PanelFormat::Laser);
  EXPECT_TRUE(SameRows(original.Blocks(), decoded.Blocks(), 0, PanelRows));
}

TEST(PanelFileTest, MixingAPanelWithItsOwnFileLeavesItBlank) {
  PanelMemory panel;
  FillLikeADrawing(panel, 7);
  const auto file = EncodePanelFile(panel.Blocks(), PanelFormat::Columns132, BlankPanelHeader());
  // Decoded onto the panel it came from, every byte meets its equal and gives 0, as with exclusive
  // or. This needs a format that carries all 200 bytes: with format "0" the ink from byte 120 on
  // would stay.
  const PanelReadResult read = DecodePanelFile(file, panel.Blocks());
  EXPECT_EQ(read.format, PanelFormat::Columns132);
  for (int y = 0; y < PanelRows; ++y) {
    ASSERT_TRUE(RowIs(panel.Blocks(), y, 0x00)) << y;
  }
}

TEST(PanelFileTest, ACountOf0OrAbove250StopsReadingAndKeepsTheRowsBefore) {
  const struct {
    std::uint8_t count;
    PanelReadEnd end;
    int rows_read;
  } cases[] = {
      {0, PanelReadEnd::BadCount, 3},
      {251, PanelReadEnd::BadCount, 3},
      {255, PanelReadEnd::BadCount, 3},
      {250, PanelReadEnd::FileEnded, 254},  // accepted; then the file ends
  };
  for (const auto& c : cases) {
    std::vector<std::uint8_t> file = SignedFile(0x0F);
    AppendBlankRecord(file, 3, 0xFF);
    // With a count of 250 this covers rows 3 to 252, and the record after it lands on row 253,
    // making 3 + 250 + 1 = 254 rows. With a bad count neither record touches the panel.
    AppendBlankRecord(file, c.count, 0x0F);
    AppendBlankRecord(file, 1, 0xF0);
    PanelMemory panel;
    const PanelReadResult read = DecodePanelFile(file, panel.Blocks());
    EXPECT_EQ(read.end, c.end) << int{c.count};
    EXPECT_EQ(read.rows_read, c.rows_read) << int{c.count};
    EXPECT_EQ(panel.Blocks().Row(2)[119], 0xFF);
    EXPECT_EQ(panel.Blocks().Row(3)[0], c.count == 250 ? 0x0F : 0x00) << int{c.count};
    EXPECT_EQ(panel.Blocks().Row(253)[0], c.count == 250 ? 0xF0 : 0x00) << int{c.count};
  }
}

TEST(PanelFileTest, RecordsPastRow767AreCutAtTheLastRow) {
  std::vector<std::uint8_t> file = SignedFile(0x0F);
  for (int i = 0; i < 3; ++i) {
    // Three times 250 rows puts the next record at row 750, 18 rows before the end.
    AppendBlankRecord(file, 250, 0x00);
  }
  AppendBlankRecord(file, 250, 0x3C);  // rows 750..999: only 750..767 exist
  AppendBlankRecord(file, 1, 0xFF);    // never reached
  PanelMemory panel;
  const PanelReadResult read = DecodePanelFile(file, panel.Blocks());
  // Filling the last row ends the reading as complete, even though the record asked for more rows
  // and another one follows.
  EXPECT_EQ(read.end, PanelReadEnd::AllRows);
  EXPECT_EQ(read.rows_read, 768);
  EXPECT_EQ(panel.Blocks().Row(749)[0], 0x00);
  EXPECT_EQ(panel.Blocks().Row(750)[0], 0x3C);
  EXPECT_EQ(panel.Blocks().Row(767)[119], 0x3C);
  EXPECT_EQ(panel.Blocks().Row(767)[120], 0x00);
}

TEST(PanelFileTest, AFileWithoutTheSignatureIsPlainRecordsInFormat0) {
  // With no signature the records start at byte 0, not after a header. The 121 + 121 + 31 bytes
  // here are more than a header's length, so the file is not turned away as too short.
  std::vector<std::uint8_t> file;
  file.push_back(2);  // first plain record: rows 0 and 1
  file.insert(file.end(), 120, 0xA5);
  file.push_back(1);  // second: row 2
  file.insert(file.end(), 119, 0x00);
  file.push_back(0x5A);
  file.push_back(4);  // a third record cut short
  file.insert(file.end(), 30, 0xFF);
  static_assert(PlainRecordBytes == 121);

  PanelMemory panel;
  const PanelReadResult read = DecodePanelFile(file, panel.Blocks());
  EXPECT_FALSE(read.header.has_value());
  EXPECT_EQ(read.format, PanelFormat::Columns80);
  EXPECT_EQ(read.records, PanelRecordKind::Plain);
  EXPECT_EQ(read.end, PanelReadEnd::FileEnded);
  EXPECT_EQ(read.rows_read, 3);
  EXPECT_EQ(panel.Blocks().Row(1)[119], 0xA5);
  EXPECT_EQ(panel.Blocks().Row(1)[120], 0x00);
  EXPECT_EQ(panel.Blocks().Row(2)[119], 0x5A);
  // A plain record needs all its 121 bytes; the third has 31, so none of its four rows is written,
  // not even in part.
  EXPECT_TRUE(RowIs(panel.Blocks(), 3, 0x00));
}

TEST(PanelFileTest, AnUnknownWidthCodeMeansPlainRecordsAfterTheHeader) {
  for (const std::uint8_t width_code : {0x00, 0x10, 0xFE}) {
    std::vector<std::uint8_t> file = SignedFile(width_code);
    file.push_back(1);
    file.insert(file.end(), 120, 0x42);
    PanelMemory panel;
    const PanelReadResult read = DecodePanelFile(file, panel.Blocks());
    ASSERT_TRUE(read.header.has_value());
    EXPECT_EQ((*read.header)[header_field::WidthCode], width_code);
    EXPECT_EQ(read.format, PanelFormat::Columns80);
    EXPECT_EQ(read.records, PanelRecordKind::Plain);
    EXPECT_EQ(read.rows_read, 1);
    // The last byte of the row shows that 120 raw bytes were taken: read as a 17-byte record, the
    // same data would not come out like this.
    EXPECT_EQ(panel.Blocks().Row(0)[119], 0x42);
  }
}

TEST(PanelFileTest, AFileShorterThanAHeaderReadsNothing) {
  PanelMemory panel;
  // A mark to show that a refused file leaves the panel as it was, neither cleared nor mixed.
  panel.Blocks().Row(0)[0] = 0x99;
  const std::vector<std::uint8_t> file = SignedFile(0xFF);
  const PanelReadResult read =
      DecodePanelFile(std::span(file).first(PanelHeaderBytes - 1), panel.Blocks());
  EXPECT_EQ(read.end, PanelReadEnd::NoHeader);
  EXPECT_FALSE(read.header.has_value());
  EXPECT_FALSE(read.format.has_value());
  EXPECT_EQ(panel.Blocks().Row(0)[0], 0x99);
}

TEST(PanelFileTest, ATruncatedFileKeepsEveryWholeRecordBeforeTheCut) {
  PanelMemory original;
  FillLikeADrawing(original, 2);
  const auto file = EncodePanelFile(original.Blocks(), PanelFormat::Columns132, BlankPanelHeader());
  // The first cut leaves the bare header and so no rows. The cut stays below the file's size, so
  // the last record is never whole and FileEnded is the right end every time.
  for (std::size_t cut = PanelHeaderBytes; cut < file.size(); cut += 997) {
    PanelMemory decoded;
    const PanelReadResult read = DecodePanelFile(std::span(file).first(cut), decoded.Blocks());
    EXPECT_EQ(read.end, PanelReadEnd::FileEnded) << cut;
    EXPECT_TRUE(SameRows(original.Blocks(), decoded.Blocks(), 0, read.rows_read)) << cut;
    // Rows of the record that was cut must stay blank, so rows_read marks exactly where the good
    // rows end.
    for (int y = read.rows_read; y < PanelRows; ++y) {
      ASSERT_TRUE(RowIs(decoded.Blocks(), y, 0x00)) << cut << " row " << y;
    }
  }
}

TEST(PanelFileTest, TheRecordEncoderStreamsTheSameRecordsAsTheWholeFile) {
  PanelMemory panel;
  FillLikeADrawing(panel, 3);
  const auto file = EncodePanelFile(panel.Blocks(), PanelFormat::Laser, BlankPanelHeader());
  // The encoder yields records only, so the header is taken from the whole file.
  std::vector<std::uint8_t> streamed(file.begin(), file.begin() + PanelHeaderBytes);
  PanelRecordEncoder encoder(panel.Blocks(), PanelFormat::Laser);
  // An empty record is the end mark; a real one has at least its count byte.
  for (auto record = encoder.Next(); !record.empty(); record = encoder.Next()) {
    ASSERT_LE(record.size(), MaxRowRecordBytes);
    streamed.insert(streamed.end(), record.begin(), record.end());
  }
  EXPECT_EQ(streamed, file);
  // Asking again after the end gives the end mark again, not a restart from row 0.
  EXPECT_TRUE(encoder.Next().empty());
}

}  // namespace
}  // namespace formats
