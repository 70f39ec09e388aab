// Tracing ink into outlines with potrace, and the SVG and DXF drawings written from them.

#include "tools/pictures/outline_trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/fixtures/text_picture.h"
#include "tools/pictures/decimal_text.h"
#include "tools/pictures/vector_drawing.h"

namespace {

using tools::pictures::Outline;
using tools::pictures::Point;

using test_fixtures::PictureOf;

// The outline's course, its curves followed in 32 steps each, back to its start.
std::vector<Point> Course(const Outline& outline) {
  std::vector<Point> points{outline.start};
  for (const auto& segment : outline.segments) {
    if (segment.curve) {
      const Point from = points.back();
      for (int i = 1; i < 32; ++i) {
        const double t = i / 32.0, u = 1 - t;
        const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        points.push_back(
            {a * from.x + b * segment.control1.x + c * segment.control2.x + d * segment.end.x,
             a * from.y + b * segment.control1.y + c * segment.control2.y + d * segment.end.y});
      }
    }
    points.push_back(segment.end);
  }
  return points;
}

// The area the outline encloses, signed by the way round it runs.
double SignedArea(const Outline& outline) {
  const std::vector<Point> points = Course(outline);
  double twice = 0;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    twice += points[i].x * points[i + 1].y - points[i + 1].x * points[i].y;
  }
  return twice / 2;
}

TEST(OutlineTraceTest, AnEmptyPictureHasNoOutlines) {
  for (const auto& [width, height] : {std::pair{70, 9}, {0, 0}, {0, 5}, {5, 0}}) {
    const auto outlines =
        tools::pictures::TraceOutlines(platform::MonoBitmap::Blank(width, height));
    ASSERT_TRUE(outlines) << width << " x " << height;
    EXPECT_TRUE(outlines->empty()) << width << " x " << height;
  }
}

TEST(OutlineTraceTest, ARingIsTwoOutlinesRunningOppositeWaysAroundItsInk) {
  const platform::MonoBitmap ring = PictureOf({
      "..........",
      ".########.",
      ".########.",
      ".##....##.",
      ".##....##.",
      ".##....##.",
      ".########.",
      ".########.",
      "..........",
  });
  const auto outlines = tools::pictures::TraceOutlines(ring);
  ASSERT_TRUE(outlines);
  ASSERT_EQ(outlines->size(), 2u);
  const double outer = SignedArea((*outlines)[0]);
  const double inner = SignedArea((*outlines)[1]);
  EXPECT_LT(outer * inner, 0) << "the hole runs the other way round";
  // Corners round off a little: the areas stay within a few pixels of the ink's.
  EXPECT_NEAR(std::abs(outer), 8 * 7, 4);
  EXPECT_NEAR(std::abs(inner), 4 * 3, 4);
  for (const Outline& outline : *outlines) {
    const std::vector<Point> points = Course(outline);
    EXPECT_NEAR(points.front().x, points.back().x, 1e-9);  // closed
    EXPECT_NEAR(points.front().y, points.back().y, 1e-9);
    for (const Point& point : points) {
      EXPECT_GE(point.x, 1 - 1e-9);
      EXPECT_LE(point.x, 9 + 1e-9);
      EXPECT_GE(point.y, 1 - 1e-9);  // counted from the top: the ink starts in row 1
      EXPECT_LE(point.y, 8 + 1e-9);
    }
  }
}

TEST(OutlineTraceTest, EveryDotAndThinLineIsKeptWhereItLies) {
  // A lone dot far right past the first 64 pixels (a second potrace word), and a line.
  std::vector<std::string> rows(6, std::string(90, '.'));
  rows[1][80] = '#';
  for (int x = 2; x < 30; ++x) rows[4][x] = '#';
  const auto outlines = tools::pictures::TraceOutlines(PictureOf(rows));
  ASSERT_TRUE(outlines);
  ASSERT_EQ(outlines->size(), 2u);
  bool dot = false, line = false;
  for (const Outline& outline : *outlines) {
    const std::vector<Point> points = Course(outline);
    double min_x = 1e9, max_x = -1e9, min_y = 1e9, max_y = -1e9;
    for (const Point& p : points) {
      min_x = std::min(min_x, p.x), max_x = std::max(max_x, p.x);
      min_y = std::min(min_y, p.y), max_y = std::max(max_y, p.y);
    }
    // Within half a pixel of the ink's edges.
    dot |= min_x >= 79.5 && max_x <= 81.5 && min_y >= 0.5 && max_y <= 2.5;
    // The line keeps its ends and its whole pixel of weight.
    line |= min_x >= 1.5 && max_x <= 30.5 && min_y >= 3.5 && max_y <= 5.5 && max_x - min_x > 27 &&
            max_y - min_y > 0.8;
  }
  EXPECT_TRUE(dot);
  EXPECT_TRUE(line);
}

TEST(OutlineTraceTest, ASlantedLineOfPixelsTouchingAtCornersIsOneOutline) {
  // Runs of three, each touching the next only at a corner: one line, not a row of dashes.
  std::vector<std::string> rows(10, std::string(24, '.'));
  for (int x = 1; x < 22; ++x) rows[1 + x / 3][x] = '#';
  const auto outlines = tools::pictures::TraceOutlines(PictureOf(rows));
  ASSERT_TRUE(outlines);
  EXPECT_EQ(outlines->size(), 1u);
}

// Outlines the same, point by point, within a rounding of the coordinates.
void ExpectSameOutlines(const Outline& a, const Outline& b) {
  const std::vector<Point> course_a = Course(a), course_b = Course(b);
  ASSERT_EQ(course_a.size(), course_b.size());
  for (std::size_t i = 0; i < course_a.size(); ++i) {
    EXPECT_NEAR(course_a[i].x, course_b[i].x, 1e-9) << i;
    EXPECT_NEAR(course_a[i].y, course_b[i].y, 1e-9) << i;
  }
}

// Outlines in the order of their starts, which tell them apart in these pictures.
std::vector<Outline> ByStart(std::vector<Outline> outlines) {
  std::sort(outlines.begin(), outlines.end(), [](const Outline& a, const Outline& b) {
    return std::pair(a.start.y, a.start.x) < std::pair(b.start.y, b.start.x);
  });
  return outlines;
}

TEST(OutlineTraceTest, TracedInPiecesOfWholePatchesTheOutlinesAreTheSame) {
  // Patches nested in holes, joined only at corners, reaching across the whole width, and
  // specks far from the rest, so that the pieces' boxes lie apart; then random ink of many
  // densities, where patches touch their neighbours' corners and come within a pixel of them,
  // and holes touch at corners. In many pieces, the dearer patches are traced apart from their
  // holes.
  std::vector<platform::MonoBitmap> pictures = {PictureOf({
      "####################......",
      "#..................#......",
      "#.######....#.#.#..#......",
      "#.#....#.....#.#...#......",
      "#.#.##.#....#...#..#......",
      "#.######...........#......",
      "#.......##.##.##...#......",
      "####################......",
      "..........................",
      "...................#.#.##.",
      "....................#...#.",
  })};
  std::mt19937 random(22);
  for (int density = 15; density <= 60; density += 3) {
    platform::MonoBitmap picture = platform::MonoBitmap::Blank(40, 24);
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        picture.Set(x, y, static_cast<int>(random() % 100) < density);
      }
    }
    pictures.push_back(picture);
  }
  for (std::size_t p = 0; p < pictures.size(); ++p) {
    const auto whole = tools::pictures::TraceOutlines(pictures[p], 1, 1);
    ASSERT_TRUE(whole);
    const std::vector<Outline> expected = ByStart(*whole);
    for (const int pieces : {2, 3, 7, 40, tools::pictures::TracePieces}) {
      const auto parted = tools::pictures::TraceOutlines(pictures[p], pieces, 1);
      ASSERT_TRUE(parted);
      const std::vector<Outline> got = ByStart(*parted);
      ASSERT_EQ(got.size(), expected.size()) << "picture " << p << ", " << pieces << " pieces";
      for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(testing::Message()
                     << "picture " << p << ", " << pieces << " pieces, outline " << i);
        ExpectSameOutlines(got[i], expected[i]);
      }
    }
  }
}

TEST(OutlineTraceTest, TheOutlinesAndTheirOrderDoNotDependOnTheThreads) {
  // Rows of rings and dots of several sizes, many patches for the threads to share out.
  std::vector<std::string> rows(40, std::string(64, '.'));
  std::size_t holes = 0;
  for (int patch = 0; patch < 24; ++patch) {
    const int left = (patch % 8) * 8, top = (patch / 8) * 13, size = 2 + patch % 5;
    holes += size >= 4;
    for (int y = top; y < top + size; ++y) {
      for (int x = left; x < left + size; ++x) {
        const bool edge = y == top || x == left || y == top + size - 1 || x == left + size - 1;
        if (edge || size < 4) rows[y][x] = '#';
      }
    }
  }
  const platform::MonoBitmap picture = PictureOf(rows);
  const auto alone = tools::pictures::TraceOutlines(picture, 8, 1);
  ASSERT_TRUE(alone);
  ASSERT_EQ(alone->size(), 24 + holes) << "every patch, and the hole in each ring";
  for (const int threads : {2, 3, 8, 32}) {
    const auto shared = tools::pictures::TraceOutlines(picture, 8, threads);
    ASSERT_TRUE(shared);
    ASSERT_EQ(shared->size(), alone->size()) << threads << " threads";
    for (std::size_t i = 0; i < shared->size(); ++i) {
      const Outline &a = (*shared)[i], &b = (*alone)[i];
      ASSERT_EQ(a.segments.size(), b.segments.size()) << threads << " threads, outline " << i;
      EXPECT_EQ(a.start.x, b.start.x);
      EXPECT_EQ(a.start.y, b.start.y);
      for (std::size_t j = 0; j < a.segments.size(); ++j) {
        EXPECT_EQ(a.segments[j].end.x, b.segments[j].end.x);
        EXPECT_EQ(a.segments[j].end.y, b.segments[j].end.y);
      }
    }
  }
}

TEST(DecimalTextTest, DecimalsWithoutTrailingZeros) {
  struct Case {
    double value;
    int places;
    const char* text;
  } const cases[] = {
      {12.5, 3, "12.5"}, {3, 3, "3"},          {-0.125, 3, "-0.125"}, {-0.0004, 3, "0"},
      {2.0004, 3, "2"},  {1.23456, 2, "1.23"}, {100, 0, "100"},       {338.6666, 3, "338.667"}};
  for (const Case& c : cases) {
    std::string text;
    tools::pictures::AppendDecimal(text, c.value, c.places);
    EXPECT_EQ(text, c.text) << c.value;
  }
}

// A square of ink from (2, 1) to (6, 5) in a 10 x 8 picture of pixels 0.5 mm wide, 1 mm tall.
struct SquareDrawing {
  std::vector<Outline> outlines;
  tools::pictures::DrawingScale scale{10, 8, 0.5, 1};
  SquareDrawing() {
    Outline square{{2, 1}, {}};
    for (const Point corner : {Point{6, 1}, Point{6, 5}, Point{2, 5}, Point{2, 1}}) {
      square.segments.push_back({false, {}, {}, corner});
    }
    outlines.push_back(square);
  }
};

TEST(VectorDrawingTest, SvgIsSizedInMillimetresWithOnePathAndNoPicture) {
  const SquareDrawing drawing;
  const std::string svg = tools::pictures::SvgDrawing(drawing.outlines, drawing.scale);
  EXPECT_NE(svg.find("width=\"5mm\" height=\"8mm\" viewBox=\"0 0 5 8\""), std::string::npos) << svg;
  // In hundredths of a millimetre, scaled into the drawing's millimetres.
  EXPECT_NE(svg.find("transform=\"scale(0.01)\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("d=\"M100 100h200v400h-200z"), std::string::npos) << svg;
  EXPECT_NE(svg.find("fill-rule=\"nonzero\""), std::string::npos);
  EXPECT_EQ(svg.find("<image"), std::string::npos);
  EXPECT_EQ(svg.find("<path", svg.find("<path") + 1), std::string::npos);

  const std::string empty = tools::pictures::SvgDrawing({}, drawing.scale);
  EXPECT_EQ(empty.find("<path"), std::string::npos);
  EXPECT_NE(empty.find("</svg>"), std::string::npos);
}

// The path data read back into absolute points, in order: each command's points as it draws
// them (h and v give the point they reach), every outline's start for M.
std::vector<Point> PathPoints(const std::string& d) {
  std::vector<Point> points;
  Point at, start;
  char command = 0;
  std::size_t i = 0;
  const auto number = [&] {
    while (d[i] == ' ' || d[i] == '\n') ++i;
    std::size_t used = 0;
    const double value = std::stod(d.substr(i, 32), &used);
    i += used;
    return value;
  };
  while (i < d.size()) {
    while (i < d.size() && (d[i] == ' ' || d[i] == '\n')) ++i;
    if (i == d.size()) break;
    if (std::isalpha(static_cast<unsigned char>(d[i]))) command = d[i++];
    if (command == 'z') {
      at = start;
      command = 0;
      continue;
    }
    if (command == 'M') {
      at = start = {number(), number()};
      command = 'l';  // numbers after M without a letter would be lines
      points.push_back(at);
    } else if (command == 'h' || command == 'v') {
      (command == 'h' ? at.x : at.y) += number();
      points.push_back(at);
    } else if (command == 'l' || command == 'c') {
      const Point from = at;
      for (int k = 0; k < (command == 'c' ? 3 : 1); ++k) {
        const double dx = number(), dy = number();
        at = {from.x + dx, from.y + dy};
        points.push_back(at);
      }
    } else {
      ADD_FAILURE() << "unexpected command at " << i << " in " << d.substr(i, 20);
      break;
    }
  }
  return points;
}

TEST(VectorDrawingTest, SvgPathStepsLeadBackToEveryPointWithinAHundredthOfAMillimetre) {
  // Traced curves and corners, wound both ways, at a printer's uneven pixel.
  const auto outlines = tools::pictures::TraceOutlines(PictureOf({
      "............",
      ".#########..",
      ".##.....###.",
      ".##......##.",
      ".##.....###.",
      ".#########..",
      "......#.....",
      ".....#.#....",
  }));
  ASSERT_TRUE(outlines);
  const tools::pictures::DrawingScale scale{12, 8, 25.4 / 120, 25.4 / 72};
  const std::string svg = tools::pictures::SvgDrawing(*outlines, scale);
  const std::size_t from = svg.find(" d=\"") + 4;
  const std::vector<Point> read = PathPoints(svg.substr(from, svg.find('"', from) - from));

  std::vector<Point> expected;
  bool curves = false;
  for (const Outline& outline : *outlines) {
    expected.push_back(outline.start);
    for (std::size_t i = 0; i < outline.segments.size(); ++i) {
      const auto& segment = outline.segments[i];
      curves |= segment.curve;
      if (segment.curve) expected.insert(expected.end(), {segment.control1, segment.control2});
      // A last line back to the start is left to the path's close.
      const bool closing = !segment.curve && i + 1 == outline.segments.size();
      if (!closing) expected.push_back(segment.end);
    }
  }
  EXPECT_TRUE(curves);
  ASSERT_EQ(read.size(), expected.size()) << svg;
  for (std::size_t i = 0; i < read.size(); ++i) {
    // The path is in hundredths of a millimetre.
    EXPECT_NEAR(read[i].x / 100, expected[i].x * scale.pixel_width_mm, 0.00500001) << i;
    EXPECT_NEAR(read[i].y / 100, expected[i].y * scale.pixel_height_mm, 0.00500001) << i;
  }
}

// The DXF's group codes and values, in pairs.
std::vector<std::pair<int, std::string>> Groups(const std::string& dxf) {
  std::istringstream in(dxf);
  std::vector<std::pair<int, std::string>> groups;
  std::string code, value;
  while (std::getline(in, code) && std::getline(in, value))
    groups.emplace_back(std::stoi(code), value);
  return groups;
}

TEST(VectorDrawingTest, DxfHasAClosedPolylineInMillimetresWithYUp) {
  const SquareDrawing drawing;
  const auto groups = Groups(tools::pictures::DxfDrawing(drawing.outlines, drawing.scale));
  ASSERT_FALSE(groups.empty());
  EXPECT_EQ(groups.back(), (std::pair<int, std::string>{0, "EOF"}));
  int polylines = 0;
  std::vector<std::pair<double, double>> vertices;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    if (groups[i] == std::pair<int, std::string>{0, "POLYLINE"}) ++polylines;
    if (groups[i] == std::pair<int, std::string>{0, "VERTEX"}) {
      double x = -1, y = -1;
      for (std::size_t j = i + 1; j < groups.size() && groups[j].first != 0; ++j) {
        if (groups[j].first == 10) x = std::stod(groups[j].second);
        if (groups[j].first == 20) y = std::stod(groups[j].second);
      }
      vertices.emplace_back(x, y);
    }
  }
  EXPECT_EQ(polylines, 1);
  // The square's corners, y counted up from the bottom edge 8 mm down.
  const std::vector<std::pair<double, double>> corners = {{1, 7}, {3, 7}, {3, 3}, {1, 3}};
  EXPECT_EQ(vertices, corners);
}

TEST(VectorDrawingTest, DxfFollowsACurveWithinTheTolerance) {
  // A quarter circle of radius 10 by its usual cubic, from (10, 0) round to (0, 10).
  const double k = 0.5523 * 10;
  Outline quarter{{0, 0}, {}};
  quarter.segments.push_back({false, {}, {}, {10, 0}});
  quarter.segments.push_back({true, {10, k}, {k, 10}, {0, 10}});
  quarter.segments.push_back({false, {}, {}, {0, 0}});
  const tools::pictures::DrawingScale scale{10, 10, 1, 1};
  const auto groups = Groups(tools::pictures::DxfDrawing({&quarter, 1}, scale, 0.05));
  int vertices = 0;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    if (groups[i].second != "VERTEX") continue;
    ++vertices;
    const double x = std::stod(groups[i + 2].second);
    const double y = 10 - std::stod(groups[i + 3].second);
    if (x > 0.01 && y > 0.01) {
      EXPECT_NEAR(std::hypot(x, y), 10, 0.05) << x << "," << y;
    }
  }
  EXPECT_GT(vertices, 8);
}

}  // namespace
