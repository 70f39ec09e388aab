// The printer stream interpreter and rasteriser over small streams made here.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/mikprint/page_raster.h"
#include "tools/mikprint/stream_interpreter.h"

namespace tools::mikprint {
namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr std::uint8_t Esc = 0x1B;

Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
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

Rendered Render(const Bytes& stream, const InterpreterSettings& settings = {}) {
  const InterpretedStream interpreted = InterpretPrinterStream(stream, settings);
  Rendered rendered{GridOf(interpreted.paper), {}, interpreted.skipped};
  for (std::size_t page = 0; page < interpreted.paper.pages.size(); ++page) {
    rendered.pages.push_back(Rows(RasterizePage(interpreted.paper, page, rendered.grid)));
  }
  return rendered;
}

const Bytes LineFeed = {0x0A, 0x0D};
const Bytes GraphicsSpacing = {Esc, 'A', 8};  // 8/72 inch: one line of eight pins

TEST(MikprintInterpreterTest, ABitImageLineSetsOnePixelPerDotAndPin) {
  // ESC L, two columns: the top pin, then the bottom pin and the one above it.
  const Rendered r = Render(GraphicsSpacing + Bytes{Esc, 'L', 2, 0, 0x80, 0x03} + LineFeed);
  EXPECT_EQ(r.grid.x, 120);
  EXPECT_EQ(r.grid.y, 72);
  ASSERT_EQ(r.pages.size(), 1u);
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
    const Rendered r = Render(c.command + Bytes{1, 0, 0xFF} + LineFeed);
    EXPECT_EQ(r.grid.x, c.dots_per_inch);
    ASSERT_EQ(r.pages.size(), 1u);
    EXPECT_EQ(r.pages[0][0], "#");
  }
}

TEST(MikprintInterpreterTest, DensitiesMixedOnALineShareTheFinestGrid) {
  // One 60-dot column (four 240-dot pixels) and then one 240-dot column beside it.
  const Rendered r = Render(Bytes{Esc, 'K', 1, 0, 0x80, Esc, 'Z', 1, 0, 0x80} + LineFeed);
  EXPECT_EQ(r.grid.x, 240);
  ASSERT_EQ(r.pages.size(), 1u);
  EXPECT_EQ(r.pages[0][0], "#####");
}

TEST(MikprintInterpreterTest, LineSpacingInSeventySecondsAndTwoHundredSixteenths) {
  const Bytes dot = {Esc, 'L', 1, 0, 0x80};
  // ESC 3 24 = 24/216 = ESC A 8; ESC J 48 feeds 16 pins without a carriage return.
  const Rendered r =
      Render(Bytes{Esc, '3', 24} + dot + LineFeed + dot + Bytes{Esc, 'J', 48} + dot + LineFeed);
  ASSERT_EQ(r.pages.size(), 1u);
  const std::vector<std::string>& rows = r.pages[0];
  ASSERT_EQ(rows.size(), 32u);
  EXPECT_EQ(rows[0], "#.");
  EXPECT_EQ(rows[8], "#.");
  EXPECT_EQ(rows[24], ".#");
}

TEST(MikprintInterpreterTest, PageLengthCutsThePaperAndFormFeedsGoToTheNextPage) {
  const Bytes dot = {Esc, 'L', 1, 0, 0x80};
  // ESC C 2 at 1/6 inch: pages of 24 pins. Four graphics lines run over the first page's end.
  Bytes stream = Bytes{Esc, 'C', 2} + GraphicsSpacing;
  for (int line = 0; line < 4; ++line) stream = stream + dot + LineFeed;
  stream = stream + Bytes{0x0C} + dot + LineFeed;
  const Rendered r = Render(stream);
  ASSERT_EQ(r.pages.size(), 3u);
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
  ASSERT_EQ(r.pages.size(), 2u);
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
  ASSERT_EQ(rows.size(), 54u);
  EXPECT_EQ(rows[49], "................");
  EXPECT_EQ(rows[50], "##..##..........");
  EXPECT_EQ(rows[51], "##..##..........");
  EXPECT_EQ(rows[52], "..##............");
  EXPECT_EQ(r.skipped.unknown_sequences, 0);
}

TEST(MikprintInterpreterTest, CompressedRasterRowsDecodeToTheSameDots) {
  const Bytes start = Bytes{Esc} + Text("E") + Bytes{Esc} + Text("&l0E") + Bytes{Esc} +
                      Text("*t300R") + Bytes{Esc} + Text("*r0A");
  const Bytes plain = start + Bytes{Esc} + Text("*b3W") + Bytes{0xFF, 0xFF, 0x81};
  // Run-length: 2 x FF, 1 x 81; PackBits: repeat FF twice, then one literal 81.
  const Bytes run_length = start + Bytes{Esc} + Text("*b1m4W") + Bytes{1, 0xFF, 0, 0x81};
  const Bytes pack_bits = start + Bytes{Esc} + Text("*b2m4W") + Bytes{0xFF, 0xFF, 0x00, 0x81};
  const Rendered expected = Render(plain + Bytes{Esc} + Text("*rB"));
  ASSERT_EQ(expected.pages.size(), 1u);
  EXPECT_EQ(expected.pages[0][0], "#################......#");
  EXPECT_EQ(Render(run_length).pages, expected.pages);
  EXPECT_EQ(Render(pack_bits).pages, expected.pages);
}

TEST(MikprintInterpreterTest, UnknownSequencesAndTextAreSkippedAndCounted) {
  const Rendered r = Render(Text("AB") + Bytes{Esc, '~'} + Bytes{Esc} + Text("*p100X") +
                            GraphicsSpacing + Bytes{Esc, 'L', 1, 0, 0x80} + LineFeed);
  EXPECT_EQ(r.skipped.unknown_sequences, 4);
  EXPECT_EQ(r.skipped.first_offset, 0u);
  EXPECT_EQ(r.skipped.first, "'A'");
  ASSERT_EQ(r.pages.size(), 1u);
  EXPECT_EQ(r.pages[0][0], "#");
}

TEST(MikprintInterpreterTest, AConfigurationsOwnCommandsAndResolutionAreKnown) {
  InterpreterSettings settings;
  settings.configuration = ConfigurationCommands{100, 60, {28, 71}, {28, 65, 8}, {27, 65, 12}};
  const Bytes line = Bytes{28, 71, 2, 0, 0x80, 0x01} + LineFeed;
  const Rendered r = Render(Bytes{28, 65, 8} + line + line, settings);
  EXPECT_EQ(r.grid.x, 100);
  EXPECT_EQ(r.grid.y, 60);
  EXPECT_EQ(r.skipped.unknown_sequences, 0);
  ASSERT_EQ(r.pages.size(), 1u);
  ASSERT_EQ(r.pages[0].size(), 16u) << "eight pins a line";
  EXPECT_EQ(r.pages[0][8], "#.");
  EXPECT_EQ(r.pages[0][15], ".#");
}

TEST(MikprintInterpreterTest, EveryCutShortStreamEndsCleanly) {
  const Bytes laser = Bytes{Esc} + Text("E") + Bytes{Esc} + Text("*t100R") + Bytes{Esc} +
                      Text("*b2W") + Bytes{0xFF, 0x01};
  const Bytes dot_matrix = Bytes{Esc, 'C', 0, 3} + GraphicsSpacing +
                           Bytes{Esc, '*', 39, 1, 0, 0xFF, 0, 1} + Bytes{Esc, '$', 10, 0} +
                           Bytes{Esc, 'L', 2, 0, 0x80, 0x80} + LineFeed + Bytes{0x0C};
  for (const Bytes& stream : {laser, dot_matrix}) {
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
  for (int i = 0; i < 10; ++i) stream = stream + Bytes{Esc, 'J', 255};
  EXPECT_TRUE(Render(stream).skipped.too_many_pages);
  // A dot moved far right is dropped at the widest page.
  const Rendered wide = Render(Bytes{Esc, '$', 0xFF, 0xFF, Esc, 'L', 1, 0, 0x80} + LineFeed);
  EXPECT_TRUE(wide.skipped.cut);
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
