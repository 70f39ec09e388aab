/*
 * Checks the exact bytes that printing a panel sends, for dot-matrix and laser printers, without a
 * device. A test inks pixels in the fixture's panel, fills in a PrintJob and calls Dot or Laser;
 * both hand the print code an Io whose callbacks record bytes and answer from fields of the
 * fixture. The test then compares sent_, or the Body between the opening and closing sequences,
 * with a stream built by hand. sent_ and the counters keep growing within a test, so one that
 * prints twice must clear what it checks again.
 */
#include "editor/printing/print_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace editor::printing {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t Esc = 0x1B;
const Bytes Dv = {27, 65, 8};
const Bytes Nr = {27, 65, 12};
const Bytes Closing = {0x0A, 0x0D, 27, 65, 12};

// A panel, a recording printer and a scripted user.
class PrintFixture : public ::testing::Test {
 protected:
  void Ink(int x, int y) {
    // Eight pixels to a byte with the leftmost in the top bit: x = 10 sets 0x20 in byte 1.
    panel_.Blocks().Row(y)[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
  }
  PrintIo Io() {
    return PrintIo{[this](std::uint8_t b) { sent_.push_back(b); },
                   [this] { return ++lines_checked_ > cancel_after_; },
                   [this] {
                     ++questions_;
                     return print_rest_;
                   },
                   [this] { ++hints_; }};
  }
  PrintResult Dot(const PrintJob& job) {
    return PrintDotMatrix(panel_.Blocks(), job, *line_, Io());
  }
  PrintResult Laser(const PrintJob& job) { return PrintLaser(panel_.Blocks(), job, *line_, Io()); }

  // The stream between the opening DV bytes and the closing LF, CR, NR.
  Bytes Body(std::size_t skip = 0) const {
    // `skip` is 1 when a form feed comes before the DV bytes. Both ends are checked here, so a
    // test that calls Body also tests that the stream was opened and closed.
    EXPECT_GE(sent_.size(), skip + Dv.size() + Closing.size());
    EXPECT_EQ(Bytes(sent_.begin() + skip, sent_.begin() + skip + 3), Dv);
    EXPECT_EQ(Bytes(sent_.end() - 5, sent_.end()), Closing);
    return Bytes(sent_.begin() + skip + 3, sent_.end() - 5);
  }

  formats::PanelMemory panel_;
  std::unique_ptr<std::array<std::uint8_t, PrintLineBytes>> line_ =
      std::make_unique<std::array<std::uint8_t, PrintLineBytes>>();
  Bytes sent_;
  int lines_checked_ = 0;
  int cancel_after_ = 1 << 30;
  bool print_rest_ = true;
  int questions_ = 0;
  int hints_ = 0;
};

Bytes BlankLines(int count) {
  Bytes bytes;
  for (int i = 0; i < count; ++i) bytes.insert(bytes.end(), {0x0A, 0x0D});
  return bytes;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST_F(PrintFixture, TopLeftPixelIsOneColumnOfTheTopPin) {
  Ink(0, 0);
  EXPECT_EQ(Dot(PrintJob{}), PrintResult::Completed);
  // 768 rows make 96 lines; only the first carries graphics.
  EXPECT_EQ(Body(), Concat({{27, 76, 1, 0, 0x80, 0x0A, 0x0D}, BlankLines(95)}));
  EXPECT_EQ(hints_, 1);
  EXPECT_EQ(questions_, 0);
  EXPECT_EQ(lines_checked_, 96);
}

TEST_F(PrintFixture, PinsFollowTheRowsAndTrailingBlankColumnsAreNotSent) {
  // Rows 0..7 of pixel 3 and row 7 of pixel 10; a pixel of the second line at row 8.
  for (int y = 0; y < 8; ++y) Ink(3, y);
  Ink(10, 7);
  Ink(0, 8);
  Dot(PrintJob{});
  // Pixel 10 is the last inked column, so the count is 11, and row 7 is the bottom pin, 0x01.
  // Blank columns before it still go out as zeros.
  EXPECT_EQ(Body(), Concat({{27, 76, 11, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0, 0x01, 0x0A, 0x0D},
                            {27, 76, 1, 0, 0x80, 0x0A, 0x0D},
                            BlankLines(94)}));
}

TEST_F(PrintFixture, FormFeedFirstInBatchModeOrWithSaltaPg) {
  PrintJob job;
  job.skip_page = true;
  Dot(job);
  EXPECT_EQ(sent_.front(), 0x0C);
  EXPECT_EQ(Body(1), BlankLines(96));

  sent_.clear();
  hints_ = 0;
  job = PrintJob{};
  job.mode = PrintMode::Batch;
  Dot(job);
  EXPECT_EQ(sent_.front(), 0x0C);
  EXPECT_EQ(hints_, 0);  // batch mode shows no hint
}

TEST_F(PrintFixture, ThreeByteGraphicsCommand) {
  Ink(0, 0);
  PrintJob job;
  job.parameters.dh = {27, 42, 1};
  job.parameters.dh_length = 3;
  Dot(job);
  const Bytes body = Body();
  EXPECT_EQ(Bytes(body.begin(), body.begin() + 8), Bytes({27, 42, 1, 1, 0, 0x80, 0x0A, 0x0D}));
}

TEST_F(PrintFixture, BoldStrikesTwiceAndSendsTheLineSpacingAgain) {
  Ink(0, 0);
  PrintJob job;
  job.bold = true;
  Dot(job);
  // Even a line without ink gets the return between its two strikes and the DV bytes before the
  // line feed.
  const Bytes blank_bold = {0x0D, 27, 65, 8, 0x0A, 0x0D};
  Bytes expected = {27, 76, 1, 0, 0x80, 0x0D, 27, 76, 1, 0, 0x80, 27, 65, 8, 0x0A, 0x0D};
  for (int i = 0; i < 95; ++i)
    expected.insert(expected.end(), blank_bold.begin(), blank_bold.end());
  EXPECT_EQ(Body(), expected);
}

TEST_F(PrintFixture, MagnifiedAcrossAndDown) {
  Ink(1, 0);
  PrintJob job;
  job.parameters.mx = 2;
  job.parameters.my = 3;
  // 960 panel pixels at two dots each need 1920, so the whole width stays in one strip.
  job.parameters.np = 1920;
  Dot(job);
  // Pixel 1 fills printer columns 2 and 3 on the first three pins; 768 x 3 pin rows = 288 lines.
  EXPECT_EQ(Body(), Concat({{27, 76, 4, 0, 0, 0, 0xE0, 0xE0, 0x0A, 0x0D}, BlankLines(287)}));
}

TEST_F(PrintFixture, WidePanelGoesInTwoStripsAfterTheQuestion) {
  Ink(1599, 767);
  PrintJob job;
  job.width_px = 1600;
  job.row_bytes = 200;
  Dot(job);
  EXPECT_EQ(questions_, 1);
  EXPECT_EQ(hints_, 2);
  // Strip 1: bytes 0..119, blank. Strip 2: bytes 120..199, pixel 1599 is column 639 of the last
  // line, on the bottom pin.
  Bytes last_line = {27, 76, 0x80, 0x02};
  last_line.resize(last_line.size() + 639, 0);
  last_line.insert(last_line.end(), {0x01, 0x0A, 0x0D});
  EXPECT_EQ(Body(), Concat({BlankLines(96), {0x0C}, BlankLines(95), last_line}));
}

TEST_F(PrintFixture, NoToTheQuestionEndsThePrintWithoutCancelling) {
  PrintJob job;
  job.width_px = 1600;
  job.row_bytes = 200;
  // Stopping at the question is a normal end: neither a form feed nor a second strip follows the
  // first 96 lines.
  print_rest_ = false;
  EXPECT_EQ(Dot(job), PrintResult::Completed);
  EXPECT_EQ(Body(), BlankLines(96));
}

TEST_F(PrintFixture, StripsOfWholeBytesAtMx7) {
  // 952 of 960 dots a strip: 120 bytes make seven strips of 17 and one of 1.
  Ink(119 * 8, 0);
  PrintJob job;
  // 960 / 7 is 137 whole pixels, cut to 136 so that a strip ends on a byte: 17 bytes, 136 x 7 =
  // 952 dots.
  job.parameters.mx = 7;
  job.mode = PrintMode::Batch;
  Dot(job);
  const Bytes body = Body(1);
  // Body has already dropped the leading form feed and the closing NR, whose 12 would count as
  // 0x0C too.
  const long form_feeds = std::count(body.begin(), body.end(), 0x0C);
  EXPECT_EQ(form_feeds, 7);
  const Bytes tail = {27, 76, 7, 0, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x0A, 0x0D};
  // Steps back over the strip's 96 line endings and the graphics bytes of its first line; the
  // ending in `tail` is already among the 96.
  const auto last_strip = body.end() - 96 * 2 - (tail.size() - 2);
  EXPECT_EQ(Bytes(last_strip, last_strip + tail.size()), tail);
}

TEST_F(PrintFixture, StripNarrowerThanOnePanelByteEndsThePrint) {
  PrintJob job;
  // Seven dots hold no whole panel byte, so there is no strip to print; the stream still opens and
  // closes.
  job.parameters.np = 7;
  EXPECT_EQ(Dot(job), PrintResult::Completed);
  EXPECT_EQ(Body(), Bytes{});
}

TEST_F(PrintFixture, EscEndsAfterTheCurrentLineAndStillClosesTheStream) {
  Ink(0, 8);
  // The check comes after each line: the first one passes, the inked second line goes out, and the
  // second check cancels.
  cancel_after_ = 1;
  EXPECT_EQ(Dot(PrintJob{}), PrintResult::Cancelled);
  EXPECT_EQ(Body(), Concat({BlankLines(1), {27, 76, 1, 0, 0x80, 0x0A, 0x0D}}));
}

TEST_F(PrintFixture, SidewaysTurnsThePanelClockwise) {
  // Row 767 comes first in each line; byte column c is line c.
  panel_.Blocks().Row(767)[0] = 0x81;
  panel_.Blocks().Row(0)[119] = 0x01;
  PrintJob job;
  job.sideways = true;
  job.parameters.mx = 5;  // not applied sideways
  Dot(job);
  // 768 columns are 0x0300, one for each panel row; row 0 comes last, as column 767.
  Bytes last_line = {27, 76, 0x00, 0x03};
  last_line.resize(last_line.size() + 767, 0);
  last_line.insert(last_line.end(), {0x01, 0x0A, 0x0D});
  EXPECT_EQ(Body(), Concat({{27, 76, 1, 0, 0x81, 0x0A, 0x0D}, BlankLines(118), last_line}));
  EXPECT_EQ(questions_, 0);
}

TEST_F(PrintFixture, SidewaysStripsGoUpThePanel) {
  // The first strip takes rows 767 down to 268, which leaves row 267 as column 0 of the next.
  panel_.Blocks().Row(767 - 500)[0] = 0x80;  // first column of the second strip
  PrintJob job;
  job.sideways = true;
  job.parameters.np = 500;
  Dot(job);
  EXPECT_EQ(questions_, 1);
  EXPECT_EQ(Body(),
            Concat({BlankLines(120), {0x0C}, {27, 76, 1, 0, 0x80, 0x0A, 0x0D}, BlankLines(119)}));
}

TEST_F(PrintFixture, SidewaysEscIsSeenBeforeTheLine) {
  // Ink on the second line shows the order: the check cancels before that line, so it is not sent,
  // unlike in the upright print.
  panel_.Blocks().Row(767)[1] = 0x80;
  cancel_after_ = 1;
  PrintJob job;
  job.sideways = true;
  EXPECT_EQ(Dot(job), PrintResult::Cancelled);
  EXPECT_EQ(Body(), BlankLines(1));
}

Bytes LaserSetup(std::string_view resolution) {
  Bytes bytes = {0, 0, 0, Esc, 'E', 0, 0, 0, Esc, '&', 'l', '1', 'E', Esc, '*', 't'};
  bytes.insert(bytes.end(), resolution.begin(), resolution.end());
  return bytes;
}

// `count` is the row length in decimal digits and must match the size of `row`.
Bytes RasterRow(std::string_view count, Bytes row) {
  Bytes bytes = {Esc, '*', 'b'};
  bytes.insert(bytes.end(), count.begin(), count.end());
  bytes.push_back('W');
  bytes.insert(bytes.end(), row.begin(), row.end());
  return bytes;
}

TEST_F(PrintFixture, LaserAtMx2My2Prints150DotsPerInchUnmagnified) {
  panel_.Blocks().Row(0)[0] = 0xA5;
  PrintJob job;
  // Doubling at 300 dots per inch covers the same paper as 150 without it, so the 120 panel bytes
  // go out as they are.
  job.parameters.mx = 2;
  job.parameters.my = 2;
  job.skip_page = true;  // not used by the laser
  EXPECT_EQ(Laser(job), PrintResult::Completed);
  Bytes row0(120, 0);
  row0[0] = 0xA5;
  Bytes expected = Concat({LaserSetup("150R"), RasterRow("120", row0)});
  for (int y = 1; y < 768; ++y) expected = Concat({expected, RasterRow("120", Bytes(120, 0))});
  expected.push_back(0x0C);
  EXPECT_EQ(sent_, expected);
  EXPECT_EQ(hints_, 1);
}

TEST_F(PrintFixture, LaserAtMx6My6Prints100DotsPerInchTwiceMagnified) {
  Ink(0, 0);
  Ink(2, 0);
  PrintJob job;
  job.parameters.mx = 6;
  job.parameters.my = 6;
  job.width_px = 1200;
  job.row_bytes = 150;
  job.mode = PrintMode::Batch;
  Laser(job);
  Bytes row0(300, 0);
  // Of the six, three come from the resolution, 300 / 100, and two from repeating dots: pixels 0
  // and 2 become 11001100, and each row is sent twice.
  row0[0] = 0xCC;
  const Bytes expected_start = Concat({LaserSetup("100R"), RasterRow("300", row0),
                                       RasterRow("300", row0), RasterRow("300", Bytes(300, 0))});
  ASSERT_GE(sent_.size(), expected_start.size());
  EXPECT_EQ(Bytes(sent_.begin(), sent_.begin() + expected_start.size()), expected_start);
  // 20 setup bytes, 1536 rows of a 7-byte command and 300 data bytes, and the form feed.
  EXPECT_EQ(sent_.size(), 20 + 768 * 2 * (7 + 300) + 1u);
  EXPECT_EQ(hints_, 0);
}

TEST_F(PrintFixture, LaserOddMagnificationsStayAt300DotsPerInch) {
  Ink(0, 0);
  PrintJob job;
  job.parameters.mx = 3;
  job.parameters.my = 2;
  cancel_after_ = 0;  // Esc after the first row: the form feed still goes out
  EXPECT_EQ(Laser(job), PrintResult::Cancelled);
  Bytes row0(360, 0);
  // One pixel three dots wide is 0xE0, 120 bytes become 360, and both copies of the row go out
  // before the check cancels.
  row0[0] = 0xE0;
  EXPECT_EQ(sent_,
            Concat({LaserSetup("300R"), RasterRow("360", row0), RasterRow("360", row0), {0x0C}}));
}

TEST_F(PrintFixture, LaserRowsOfAThousandBytesCarryFourDigits) {
  PrintJob job;
  job.parameters.mx = 5;
  job.width_px = 1600;
  job.row_bytes = 200;
  cancel_after_ = 0;
  Laser(job);
  EXPECT_EQ(sent_, Concat({LaserSetup("300R"), RasterRow("1000", Bytes(1000, 0)), {0x0C}}));
}

}  // namespace
}  // namespace editor::printing
