// The printer stream interpreter and rasteriser over small streams made here.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "tools/mikprint/page_raster.h"
#include "tools/mikprint/stream_interpreter.h"

namespace tools::mikprint {
namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr std::uint8_t Esc = 0x1B;

// The left side is taken by value, so appending changes a copy and shared constants such as
// LineFeed can be used in many streams.
Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// A literal converted to string_view ends at its first zero byte, so streams that need a zero
// write it through Bytes instead.
Bytes Text(std::string_view text) { return Bytes(text.begin(), text.end()); }

// A page as rows of "#" (ink) and "." (paper).
std::vector<std::string> Rows(const platform::MonoBitmap& page) {
  std::vector<std::string> rows;
  for (int y = 0; y < page.height; ++y) {
    std::string row;
    for (int x = 0; x < page.width; ++x) row += page.Get(x, y) ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

struct Rendered {
  PageGrid grid;
  std::vector<std::vector<std::string>> pages;
  SkippedInput skipped;
};

// Takes a stream through the whole chain: interpret it, choose one grid for the whole paper, then
// rasterise every page on that grid. Mixed densities therefore share the finest pixel size.
Rendered Render(const Bytes& stream, const InterpreterSettings& settings = {}) {
  const InterpretedStream interpreted = InterpretPrinterStream(stream, settings);
  Rendered rendered{GridOf(interpreted.paper), {}, interpreted.skipped};
  for (std::size_t page = 0; page < interpreted.paper.pages.size(); ++page) {
    rendered.pages.push_back(Rows(RasterizePage(interpreted.paper, page, rendered.grid)));
  }
  return rendered;
}

// The line feed moves the paper and the carriage return brings the head back to the left edge;
// without the second, the next graphics would continue to the right.
const Bytes LineFeed = {0x0A, 0x0D};
const Bytes GraphicsSpacing = {Esc, 'A', 8};  // 8/72 inch: one line of eight pins

TEST(MikprintInterpreterTest, ABitImageLineSetsOnePixelPerDotAndPin) {
  // ESC L, two columns: the top pin, then the bottom pin and the one above it.
  const Rendered r = Render(GraphicsSpacing + Bytes{Esc, 'L', 2, 0, 0x80, 0x03} + LineFeed);
  EXPECT_EQ(r.grid.x, 120);
  EXPECT_EQ(r.grid.y, 72);
  ASSERT_EQ(r.pages.size(), 1u);
  // The top bit is the top pin. 0x80 inks row 0 of the first column; 0x03 sets the two lowest bits
  // and inks rows 6 and 7 of the second.
  EXPECT_EQ(r.pages[0], (std::vector<std::string>{"#.", "..", "..", "..", "..", "..", ".#", ".#"}));
  EXPECT_EQ(r.skipped.unknown_sequences, 0);
}

TEST(MikprintInterpreterTest, EachBitImageCommandPrintsAtItsDensity) {
  struct Case {
    Bytes command;
    int dots_per_inch;
  };
  const Case cases[] = {
      {{Esc, 'K'}, 60},    {{Esc, 'L'}, 120},    {{Esc, 'Y'}, 120},    {{Esc, 'Z'}, 240},
      {{Esc, '*', 0}, 60}, {{Esc, '*', 1}, 120}, {{Esc, '*', 2}, 120}, {{Esc, '*', 3}, 240},
      {{Esc, '*', 4}, 80}, {{Esc, '*', 5}, 72},  {{Esc, '*', 6}, 90},  {{Esc, '*', 7}, 144},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dots_per_inch);
    // After the command come the column count, low byte first, and one column with all eight pins.
    // Any mode byte of ESC * is already part of the command.
    const Rendered r = Render(c.command + Bytes{1, 0, 0xFF} + LineFeed);
    EXPECT_EQ(r.grid.x, c.dots_per_inch);
    ASSERT_EQ(r.pages.size(), 1u);
    // A single column is one pixel wide at every density, because the grid follows the only
    // density in the stream.
    EXPECT_EQ(r.pages[0][0], "#");
  }
}

TEST(MikprintInterpreterTest, DensitiesMixedOnALineShareTheFinestGrid) {
  // One 60-dot column (four 240-dot pixels) and then one 240-dot column beside it.
  const Rendered r = Render(Bytes{Esc, 'K', 1, 0, 0x80, Esc, 'Z', 1, 0, 0x80} + LineFeed);
  EXPECT_EQ(r.grid.x, 240);
  ASSERT_EQ(r.pages.size(), 1u);
  // 240 / 60 = 4 pixels for the first dot and one for the second make five without a gap.
  EXPECT_EQ(r.pages[0][0], "#####");
}

TEST(MikprintInterpreterTest, LineSpacingInSeventySecondsAndTwoHundredSixteenths) {
  const Bytes dot = {Esc, 'L', 1, 0, 0x80};
  // ESC 3 24 = 24/216 = ESC A 8; ESC J 48 feeds 16 pins without a carriage return.
  const Rendered r =
      Render(Bytes{Esc, '3', 24} + dot + LineFeed + dot + Bytes{Esc, 'J', 48} + dot + LineFeed);
  ASSERT_EQ(r.pages.size(), 1u);
  const std::vector<std::string>& rows = r.pages[0];
  // The lines start at rows 0 and 8, the feed of 48/216 inch adds 16 rows to reach 24, and the
  // last line feed adds 8 to give 32.
  ASSERT_EQ(rows.size(), 32u);
  EXPECT_EQ(rows[0], "#.");
  EXPECT_EQ(rows[8], "#.");
  // The dot is in the second column because ESC J left the head where the previous dot had ended.
  EXPECT_EQ(rows[24], ".#");
}

TEST(MikprintInterpreterTest, PageLengthCutsThePaperAndFormFeedsGoToTheNextPage) {
  const Bytes dot = {Esc, 'L', 1, 0, 0x80};
  // ESC C 2 at 1/6 inch: pages of 24 pins. Four graphics lines run over the first page's end.
  Bytes stream = Bytes{Esc, 'C', 2} + GraphicsSpacing;
  // With eight pins a line the four lines start at 0, 8, 16 and 24. A page ends at 24, so the
  // fourth falls on the next one.
  for (int line = 0; line < 4; ++line) stream = stream + dot + LineFeed;
  stream = stream + Bytes{0x0C} + dot + LineFeed;
  const Rendered r = Render(stream);
  ASSERT_EQ(r.pages.size(), 3u);
  // With a page length set, a page keeps its full height even when little is printed on it.
  for (const auto& page : r.pages) EXPECT_EQ(page.size(), 24u);
  EXPECT_EQ(r.pages[0][16], "#");
  EXPECT_EQ(r.pages[1][0], "#") << "the fourth line starts the second page";
  EXPECT_EQ(r.pages[2][0], "#") << "after the form feed";
}

TEST(MikprintInterpreterTest, ContinuousPaperEndsAPageAtAFormFeedBelowWhatWasPrinted) {
  const Bytes dot = {Esc, 'L', 1, 0, 0x80};
  // A form feed on a page nothing reached makes no page.
  const Rendered r = Render(Bytes{0x0C} + GraphicsSpacing + dot + Bytes{0x0D, 0x0C, 0x0C} + dot +
                            LineFeed + LineFeed);
  // Of the three form feeds only the second ends a page. The first comes before anything is
  // printed, the third on a page that is still empty.
  ASSERT_EQ(r.pages.size(), 2u);
  // There is only a carriage return before the form feed, so the height comes from the pins and
  // not from a paper movement.
  EXPECT_EQ(r.pages[0].size(), 8u) << "the line's eight pins";
  EXPECT_EQ(r.pages[1].size(), 16u) << "two line feeds";
}

TEST(MikprintInterpreterTest, SheetsGiveEveryPageThePapersSize) {
  InterpreterSettings settings;
  settings.sheet = pages::Letter;
  const Rendered r = Render(GraphicsSpacing + Bytes{Esc, 'L', 1, 0, 0x80} + LineFeed, settings);
  ASSERT_EQ(r.pages.size(), 1u);
  EXPECT_EQ(r.pages[0].size(), 11u * 72);
  EXPECT_EQ(r.pages[0][0].size(), 1020u) << "8.5 inches at 120 dots";
  EXPECT_FALSE(r.skipped.wider_than_sheet);
  // A line reaching past 8.5 inches is cut at the sheet's edge, and that is said.
  const Rendered wide =
      Render(Bytes{Esc, '$', 0xFD, 0x01, Esc, 'L', 3, 0, 0x80, 0x80, 0x80}, settings);
  // The position 0x01FD is 509 sixtieths of an inch, or column 1018 at 120 dots. The three columns
  // fall on 1018, 1019 and 1020, and the sheet ends after 1019.
  EXPECT_TRUE(wide.skipped.wider_than_sheet);
  ASSERT_EQ(wide.pages.size(), 1u);
  EXPECT_EQ(wide.pages[0][0].back(), '#') << "the column within the sheet";
}

TEST(MikprintInterpreterTest, LaserRasterRowsLieOnTheDevicesThreeHundredDotGrid) {
  // Reset, top margin one line (1/6 inch), 150 dots per inch, two rows.
  const Bytes stream = Bytes{0, Esc} + Text("E") + Bytes{Esc} + Text("&l1E") + Bytes{Esc} +
                       Text("*t150R") + Bytes{Esc} + Text("*b1W") + Bytes{0xA0} + Bytes{Esc} +
                       Text("*b1W") + Bytes{0x40} + Bytes{0x0C};
  const Rendered r = Render(stream);
  EXPECT_EQ(r.grid.x, 300);
  EXPECT_EQ(r.grid.y, 300);
  ASSERT_EQ(r.pages.size(), 1u);
  const std::vector<std::string>& rows = r.pages[0];
  // The margin takes 300 / 6 = 50 rows, and each of the two raster rows takes 300 / 150 = 2.
  ASSERT_EQ(rows.size(), 54u);
  EXPECT_EQ(rows[49], "................");
  // 0xA0 sets the first and third dots. Each dot is two pixels wide and two high, giving columns
  // 0, 1, 4 and 5 on rows 50 and 51.
  EXPECT_EQ(rows[50], "##..##..........");
  EXPECT_EQ(rows[51], "##..##..........");
  EXPECT_EQ(rows[52], "..##............");
  // The zero byte ahead of the reset must not be counted as unknown.
  EXPECT_EQ(r.skipped.unknown_sequences, 0);
}

TEST(MikprintInterpreterTest, CompressedRasterRowsDecodeToTheSameDots) {
  const Bytes start = Bytes{Esc} + Text("E") + Bytes{Esc} + Text("&l0E") + Bytes{Esc} +
                      Text("*t300R") + Bytes{Esc} + Text("*r0A");
  const Bytes plain = start + Bytes{Esc} + Text("*b3W") + Bytes{0xFF, 0xFF, 0x81};
  // Run-length: 2 x FF, 1 x 81; PackBits: repeat FF twice, then one literal 81.
  const Bytes run_length = start + Bytes{Esc} + Text("*b1m4W") + Bytes{1, 0xFF, 0, 0x81};
  // A control byte of 0xFF is -1 when signed, which means two copies of the next byte; 0x00 means
  // one literal byte follows.
  const Bytes pack_bits = start + Bytes{Esc} + Text("*b2m4W") + Bytes{0xFF, 0xFF, 0x00, 0x81};
  // Only this stream ends its graphics with ESC *rB. The compressed ones stop right after the row
  // and must still give the same page.
  const Rendered expected = Render(plain + Bytes{Esc} + Text("*rB"));
  ASSERT_EQ(expected.pages.size(), 1u);
  // 0xFF, 0xFF and 0x81 give 16 dots, one more, six blanks and a last dot: 24 columns.
  EXPECT_EQ(expected.pages[0][0], "#################......#");
  EXPECT_EQ(Render(run_length).pages, expected.pages);
  EXPECT_EQ(Render(pack_bits).pages, expected.pages);
}

TEST(MikprintInterpreterTest, UnknownSequencesAndTextAreSkippedAndCounted) {
  const Rendered r = Render(Text("AB") + Bytes{Esc, '~'} + Bytes{Esc} + Text("(s3B") +
                            GraphicsSpacing + Bytes{Esc, 'L', 1, 0, 0x80} + LineFeed);
  EXPECT_EQ(r.skipped.unknown_sequences, 4);
  EXPECT_EQ(r.skipped.first_offset, 0u);
  EXPECT_EQ(r.skipped.first, "'A'");
  ASSERT_EQ(r.pages.size(), 1u);
  EXPECT_EQ(r.pages[0][0], "#");
}

TEST(MikprintInterpreterTest, AConfigurationsOwnCommandsAndResolutionAreKnown) {
  InterpreterSettings settings;
  // The first two numbers are the horizontal and vertical dots per inch. The stream below uses 28
  // 71 to start graphics and 28 65 8 to set the line spacing.
  settings.configuration = ConfigurationCommands{100, 60, {28, 71}, {28, 65, 8}, {27, 65, 12}};
  const Bytes line = Bytes{28, 71, 2, 0, 0x80, 0x01} + LineFeed;
  const Rendered r = Render(Bytes{28, 65, 8} + line + line, settings);
  EXPECT_EQ(r.grid.x, 100);
  EXPECT_EQ(r.grid.y, 60);
  EXPECT_EQ(r.skipped.unknown_sequences, 0);
  ASSERT_EQ(r.pages.size(), 1u);
  ASSERT_EQ(r.pages[0].size(), 16u) << "eight pins a line";
  // The second line starts eight rows down. Its 0x01 column inks the lowest pin, row 8 + 7 = 15,
  // which is checked next.
  EXPECT_EQ(r.pages[0][8], "#.");
  EXPECT_EQ(r.pages[0][15], ".#");
}

TEST(MikprintInterpreterTest, EveryCutShortStreamEndsCleanly) {
  const Bytes laser = Bytes{Esc} + Text("E") + Bytes{Esc} + Text("*t100R") + Bytes{Esc} +
                      Text("*b2W") + Bytes{0xFF, 0x01};
  // Mode 39 takes three data bytes for each column, so some of the cuts fall inside a single
  // column as well as between a command and its parameters.
  const Bytes dot_matrix = Bytes{Esc, 'C', 0, 3} + GraphicsSpacing +
                           Bytes{Esc, '*', 39, 1, 0, 0xFF, 0, 1} + Bytes{Esc, '$', 10, 0} +
                           Bytes{Esc, 'L', 2, 0, 0x80, 0x80} + LineFeed + Bytes{0x0C};
  for (const Bytes& stream : {laser, dot_matrix}) {
    // Every length from the empty stream to the complete one is tried, so each possible cut is
    // covered.
    for (std::size_t length = 0; length <= stream.size(); ++length) {
      const Bytes prefix(stream.begin(), stream.begin() + static_cast<long>(length));
      const Rendered r = Render(prefix);
      EXPECT_LE(r.pages.size(), 1u);
    }
  }
}

TEST(MikprintInterpreterTest, HugeFeedsAndPositionsStayWithinTheBounds) {
  // Page length of one 1/216-inch line, then a long feed: pages stop at MaxPages.
  Bytes stream = Bytes{Esc, '3', 1, Esc, 'C', 1};
  // Ten feeds of 255 units ask for 2550 pages of one unit each.
  for (int i = 0; i < 10; ++i) stream = stream + Bytes{Esc, 'J', 255};
  EXPECT_TRUE(Render(stream).skipped.too_many_pages);
  // A dot moved far right is dropped at the widest page.
  const Rendered wide = Render(Bytes{Esc, '$', 0xFF, 0xFF, Esc, 'L', 1, 0, 0x80} + LineFeed);
  // 0xFFFF sixtieths of an inch is more than 1000 inches, so the dot is dropped and the loss is
  // reported in the cut flag.
  EXPECT_TRUE(wide.skipped.cut);
}

// Where the first dot of a page lies: its column and row, or -1, -1 on a blank page.
struct Place {
  int x = -1;
  int y = -1;
  bool operator==(const Place&) const = default;
};
Place FirstDot(const std::vector<std::string>& rows) {
  for (std::size_t y = 0; y < rows.size(); ++y) {
    const std::size_t x = rows[y].find('#');
    if (x != std::string::npos) return {static_cast<int>(x), static_cast<int>(y)};
  }
  return {};
}

const Bytes OneDot = {Esc, 'L', 1, 0, 0x80};  // one 120-dot column, its top pin

TEST(MikprintInterpreterTest, TabStopsLeftMarginAndPitchPlaceTheHead) {
  struct Case {
    const char* name;
    Bytes before_dot;
    int x;  // in 120-dot columns
  };
  const Case cases[] = {
      {"after a reset a stop every 8 characters at 10 per inch", {0x09}, 96},
      {"the second of them", {0x09, 0x09}, 192},
      {"ESC D sets columns", {Esc, 'D', 3, 5, 0, 0x09, 0x09}, 60},
      {"a stop left of the head is passed", {Esc, '$', 20, 0, Esc, 'D', 3, 5, 0, 0x09}, 60},
      {"no stop right of the head: it stays", {Esc, '$', 40, 0, Esc, 'D', 3, 0, 0x09}, 80},
      {"at 12 per inch", {Esc, 'M', Esc, 'D', 3, 0, 0x09}, 30},
      {"stops keep their place when the pitch changes", {Esc, 'D', 3, 0, Esc, 'M', 0x09}, 36},
      {"condensed at 10 per inch: 7/120 inch a character", {0x0F, Esc, 'D', 3, 0, 0x09}, 21},
      {"condensed ends with DC2", {0x0F, 0x12, Esc, 'D', 3, 0, 0x09}, 36},
      {"15 per inch", {Esc, 'g', Esc, 'D', 3, 0, 0x09}, 24},
      {"a stop not above the one before ends the list", {Esc, 'D', 3, 2, 0x09}, 36},
      {"stops count from the left margin", {Esc, 'l', 2, Esc, 'D', 1, 0, 0x09}, 36},
      {"a carriage return goes to the left margin", {Esc, 'l', 2, Esc, '$', 90, 0, 0x0D}, 24},
      {"ESC $ counts from the left margin", {Esc, 'l', 2, Esc, '$', 6, 0}, 36},
      {"ESC @ clears the margin and the stops", {Esc, 'l', 2, Esc, 'D', 1, 0, Esc, '@', 0x09}, 96},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Rendered r = Render(c.before_dot + OneDot + LineFeed);
    EXPECT_EQ(r.skipped.unknown_sequences, 0);
    ASSERT_EQ(r.pages.size(), 1u);
    EXPECT_EQ(FirstDot(r.pages[0]), (Place{c.x, 0}));
  }
}

TEST(MikprintInterpreterTest, VerticalTabsFeedToTheirLinesAndPastTheLastToTheNextPage) {
  // Lines of 8/72 inch; stops at lines 2 and 5 (16 and 40 pins down).
  const Bytes stops = GraphicsSpacing + Bytes{Esc, 'B', 2, 5, 0};
  const Rendered r =
      Render(stops + Bytes{0x0B} + OneDot + Bytes{0x0B} + OneDot + Bytes{0x0B} + OneDot + LineFeed);
  ASSERT_EQ(r.pages.size(), 2u);
  EXPECT_EQ(r.pages[0][16], "#");
  EXPECT_EQ(r.pages[0][40], "#");
  EXPECT_EQ(FirstDot(r.pages[1]), (Place{0, 0}));
  // Without stops a vertical tab is a line feed.
  const Rendered plain = Render(GraphicsSpacing + Bytes{0x0B} + OneDot + LineFeed);
  ASSERT_EQ(plain.pages.size(), 1u);
  EXPECT_EQ(FirstDot(plain.pages[0]), (Place{0, 8}));
}

TEST(MikprintInterpreterTest, EscQuestionGivesTheShortBitImagesAnotherDensity) {
  // ESC ? K 3: ESC K prints 240 dots per inch until ESC @.
  const Bytes k = {Esc, 'K', 1, 0, 0xFF};
  EXPECT_EQ(Render(Bytes{Esc, '?', 'K', 3} + k + LineFeed).grid.x, 240);
  EXPECT_EQ(Render(Bytes{Esc, '?', 'K', 3, Esc, '@'} + k + LineFeed).grid.x, 60);
  const Rendered bad = Render(Bytes{Esc, '?', 'A', 3} + k + LineFeed);
  EXPECT_EQ(bad.grid.x, 60);
  EXPECT_EQ(bad.skipped.unknown_sequences, 1);
}

TEST(MikprintInterpreterTest, PassesFedBetweenThePinsKeepTheirRows) {
  // Three passes 1/216 inch apart, each printing its top pin: three rows on a 216-row grid.
  const Bytes pass = {Esc, '*', 3, 1, 0, 0x80, 0x0D};
  const Rendered r =
      Render(pass + Bytes{Esc, 'J', 1} + pass + Bytes{Esc, 'J', 1} + pass + Bytes{Esc, 'J', 22});
  EXPECT_EQ(r.grid.y, 216);
  ASSERT_EQ(r.pages.size(), 1u);
  ASSERT_GE(r.pages[0].size(), 4u);
  EXPECT_EQ(r.pages[0][0] + r.pages[0][1] + r.pages[0][2] + r.pages[0][3], "###.");
  // Lines fed by more than a pin stay on the pins' grid, a dot a pin tall, even when the
  // feed is no whole number of pins (23/216 inch: the last pin of a line and the first of the
  // next fall on the same row).
  const Bytes line = {Esc, '*', 3, 1, 0, 0x81, 0x0D};
  for (const std::uint8_t feed : {24, 23}) {
    SCOPED_TRACE(feed);
    const Rendered lines = Render(line + Bytes{Esc, 'J', feed} + line + Bytes{Esc, 'J', 24});
    EXPECT_EQ(lines.grid.y, 72);
    ASSERT_EQ(lines.pages.size(), 1u);
    ASSERT_GE(lines.pages[0].size(), 16u);
    EXPECT_EQ(FirstDot(lines.pages[0]), (Place{0, 0}));
    EXPECT_EQ(lines.pages[0][feed == 24 ? 8 : 7], "#");
    EXPECT_EQ(lines.pages[0][feed == 24 ? 15 : 14], "#");
  }
}

// A LaserJet stream: reset, no top margin, 300 dots per inch, then `body`.
Bytes Laser(const Bytes& body) {
  return Bytes{Esc} + Text("E") + Bytes{Esc} + Text("&l0E") + Bytes{Esc} + Text("*t300R") + body +
         Bytes{0x0C};
}
Bytes Pcl(std::string_view command) { return Bytes{Esc} + Text(command); }

TEST(MikprintInterpreterTest, DeltaRowsChangeTheRowBefore) {
  struct Case {
    const char* name;
    Bytes rows;
    std::vector<std::string> expected;  // the first 24 dots of each row
  };
  const Bytes first = Pcl("*b3W") + Bytes{0xF0, 0x00, 0x0F};  // uncompressed
  const Case cases[] = {
      {"delta row: byte 1 replaced, then a repeat of the row",
       first + Pcl("*b3m2W") + Bytes{0x01, 0xFF} + Pcl("*b0W"),
       {"####................####", "####....########....####", "####....########....####"}},
      {"delta row: two bytes from offset 0, then one from offset 2",
       first + Pcl("*b3m3W") + Bytes{0x20, 0x81, 0x81} + Pcl("*b2W") + Bytes{0x02, 0xAA},
       {"####................####", "#......##......#....####", "#......##......##.#.#.#."}},
      {"replacement delta row: a literal at offset 1, then a run of 2 from offset 0",
       first + Pcl("*b9m2W") + Bytes{0x08, 0xFF} + Pcl("*b2W") + Bytes{0x80, 0x3C},
       {"####................####", "####....########....####", "..####....####......####"}},
      {"an empty row: the row before when delta, blank when plain",
       first + Pcl("*b3m0W") + Pcl("*b0m0W"),
       {"####................####", "####................####", "........................"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Rendered r = Render(Laser(Pcl("*r0A") + c.rows));
    ASSERT_EQ(r.pages.size(), 1u);
    ASSERT_GE(r.pages[0].size(), c.expected.size());
    for (std::size_t row = 0; row < c.expected.size(); ++row) {
      std::string dots = r.pages[0][row].substr(0, 24);
      dots.resize(24, '.');
      std::string expected = c.expected[row];
      expected.resize(24, '.');
      EXPECT_EQ(dots, expected) << "row " << row;
    }
  }
}

TEST(MikprintInterpreterTest, TheCursorPlacesTheRaster) {
  const Bytes row = Pcl("*b1W") + Bytes{0x80};
  struct Case {
    const char* name;
    Bytes before;
    Place first_dot;  // on the 300-dot grid
  };
  const Case cases[] = {
      {"ESC*p in 1/300 inch, the raster at the cursor", Pcl("*p30x20Y") + Pcl("*r1A"), {30, 20}},
      {"ESC*r0A starts at the left edge", Pcl("*p30x20Y") + Pcl("*r0A"), {0, 20}},
      {"relative moves", Pcl("*p30x20Y") + Pcl("*p+5x-10Y") + Pcl("*r1A"), {35, 10}},
      {"ESC&a in decipoints", Pcl("&a72h144V") + Pcl("*r1A"), {30, 60}},
      {"ESC&u600D: units of 1/600 inch", Pcl("&u600D") + Pcl("*p60x40Y") + Pcl("*r1A"), {30, 20}},
      {"a place between dots goes to the nearest", Pcl("&a7h11V") + Pcl("*r1A"), {3, 5}},
      {"no move above the page", Pcl("*p-50Y") + Pcl("*r1A"), {0, 0}},
      {"without a placed cursor, the top margin", Pcl("&l6E") + Pcl("*r1A"), {0, 300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Rendered r = Render(Laser(c.before + row));
    EXPECT_EQ(r.skipped.unknown_sequences, 0);
    ASSERT_EQ(r.pages.size(), 1u);
    EXPECT_EQ(FirstDot(r.pages[0]), c.first_dot);
  }
}

TEST(MikprintInterpreterTest, RasterWidthCutsRowsAndRasterHeightDropsThem) {
  const Bytes row = Pcl("*b2W") + Bytes{0xFF, 0xFF};
  const Rendered r = Render(Laser(Pcl("*r10s2T") + Pcl("*r0A") + row + row + row));
  ASSERT_EQ(r.pages.size(), 1u);
  const std::vector<std::string>& rows = r.pages[0];
  ASSERT_EQ(rows.size(), 2u) << "the third row is not printed";
  EXPECT_EQ(rows[0], "##########") << "ten of the sixteen dots sent";
  EXPECT_EQ(rows[1], "##########");
}

// Each page's picture size, width by length, without spelling a sheet out dot by dot.
std::vector<std::pair<int, int>> PageSizes(const Bytes& stream,
                                           const InterpreterSettings& settings = {}) {
  const InterpretedStream interpreted = InterpretPrinterStream(stream, settings);
  const PageGrid grid = GridOf(interpreted.paper);
  std::vector<std::pair<int, int>> sizes;
  for (std::size_t page = 0; page < interpreted.paper.pages.size(); ++page) {
    const platform::MonoBitmap picture = RasterizePage(interpreted.paper, page, grid);
    sizes.emplace_back(picture.width, picture.height);
  }
  return sizes;
}

TEST(MikprintInterpreterTest, PageSizeAndOrientationSizeThePages) {
  // A4 in whole 300-dot pixels.
  const auto dots = [](int tenths_mm) {
    return static_cast<int>(std::ceil(tenths_mm * 300 / 254.0));
  };
  const int a4_width = dots(pages::A4.width);
  const int a4_length = dots(pages::A4.length);
  const Bytes row = Pcl("*r0A") + Pcl("*b1W") + Bytes{0x80};
  struct Case {
    const char* name;
    Bytes commands;
    std::optional<pages::PaperSize> loaded;
    int width;  // in 300-dot pixels
    int length;
  };
  const Case cases[] = {
      {"letter", Pcl("&l2A"), std::nullopt, 2550, 3300},
      {"letter, landscape", Pcl("&l2a1O"), std::nullopt, 3300, 2550},
      {"A4 loaded: the stream's size is not the paper's", Pcl("&l2A"), pages::A4, a4_width,
       a4_length},
      {"A4 loaded, landscape", Pcl("&l2a1O"), pages::A4, a4_length, a4_width},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InterpreterSettings settings;
    settings.sheet = c.loaded;
    EXPECT_EQ(PageSizes(Laser(c.commands + row), settings),
              (std::vector<std::pair<int, int>>{{c.width, c.length}}));
  }
  // A new size ends a page that has dots.
  EXPECT_EQ(PageSizes(Laser(row + Pcl("&l26A") + row)).size(), 2u);
  // A reset goes back to the paper loaded, upright: a letter page in landscape, then a page
  // on continuous paper as long as its dots, as wide as the paper was.
  EXPECT_EQ(PageSizes(Laser(Pcl("&l2a1O") + row) + Laser(row)),
            (std::vector<std::pair<int, int>>{{3300, 2550}, {3300, 1}}));
}

TEST(MikprintInterpreterTest, JobHeadersAndDataOfUnknownCommandsAreSkipped) {
  const Bytes header = Text("\x1b%-12345X@PJL\r\n@PJL ENTER LANGUAGE = PCL\r\n");
  const Bytes row = Pcl("*r0A") + Pcl("*b1W") + Bytes{0x80};
  // The PJL lines feed no paper and are no text.
  const Rendered r = Render(header + Laser(row));
  EXPECT_EQ(r.skipped.unknown_sequences, 0);
  ASSERT_EQ(r.pages.size(), 1u);
  EXPECT_EQ(FirstDot(r.pages[0]), (Place{0, 0}));
  // A downloaded character's bytes are passed over whole, a print direction has none, and a
  // delta row outside a known mode is refused.
  const Rendered skipped =
      Render(Laser(Pcl("(s4W") + Bytes{Esc, 'E', 0x0A, 0x0C} + Pcl("&k1W") + Pcl("*b5M") + row));
  EXPECT_EQ(skipped.skipped.unknown_sequences, 2);
  ASSERT_EQ(skipped.pages.size(), 1u);
  EXPECT_EQ(FirstDot(skipped.pages[0]), (Place{0, 0}));
}

}  // namespace
}  // namespace tools::mikprint

namespace tools::mikprint {
namespace {

// Pages handed on as they end hold the same dots as pages of the whole paper, also where a line
// reaches over a cut onto the next page; the runs of ended pages are dropped on the way.
TEST(MikprintInterpreterTest, PagesHandedOnAsTheyEndAreThePagesOfTheWholePaper) {
  // Lines of 8 pins 8/72 inch apart on pages 20/72 inch long: every third line straddles a cut.
  Bytes stream = Bytes{Esc, 'A', 20, Esc, 'C', 1} + GraphicsSpacing;
  for (int line = 0; line < 12; ++line) {
    stream = stream + Bytes{Esc, 'L', 3, 0, static_cast<std::uint8_t>(0x81 + line), 0xFF, 0x18};
    stream = stream + LineFeed;
  }
  stream = stream + Bytes{Esc, 'A', 20} + Bytes{0x0C};  // and a form feed
  const Rendered whole = Render(stream);
  ASSERT_GE(whole.pages.size(), 2u);

  InterpreterSettings settings;
  std::vector<std::vector<std::string>> handed;
  std::size_t most_runs = 0;
  settings.page_ended = [&](const PrintedPaper& paper, std::size_t page) {
    EXPECT_EQ(page, handed.size());
    handed.push_back(Rows(RasterizePage(paper, page, GridOf(paper))));
    most_runs = std::max(most_runs, paper.runs.size());
  };
  const InterpretedStream streamed = InterpretPrinterStream(stream, settings);
  EXPECT_EQ(handed, whole.pages);
  EXPECT_EQ(streamed.paper.pages.size(), whole.pages.size());
  EXPECT_LE(most_runs, 3u) << "only the lines that reach the page are held";
}

TEST(MikprintInterpreterTest, PaperFedAtTheEndWithNothingOnItIsNoPage) {
  const struct Case {
    const char* name;
    Bytes stream;
    std::size_t pages;
  } cases[] = {
      {"text and line feeds", Text("Planta\r\n\r\n"), 0},
      {"a line, a form feed, a line feed",
       GraphicsSpacing + Bytes{Esc, 'L', 1, 0, 0x80, 0x0C} + LineFeed, 1},
      {"a line feed and a form feed", LineFeed + Bytes{0x0C}, 1},
      {"a line at the end", Bytes{Esc, 'L', 1, 0, 0x80}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(InterpretPrinterStream(c.stream, {}).paper.pages.size(), c.pages);
  }
}

}  // namespace
}  // namespace tools::mikprint
