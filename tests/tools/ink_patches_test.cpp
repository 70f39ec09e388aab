// The ink parted into pieces of whole patches, each with its box and its cost to trace.

#include "tools/pictures/ink_patches.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/fixtures/text_picture.h"

namespace {

using test_fixtures::PictureOf;
using tools::pictures::InkInPieces;
using tools::pictures::InkPiece;
using tools::pictures::PieceKind;

TEST(InkPatchesTest, APieceCostsTheLengthOfItsOutlinesAndAShareForEachPatch) {
  constexpr long Patch = 15;  // each patch's share, in pixel edges
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    long cost;
    int left, top, right, bottom;
  } const cases[] = {
      {"a dot", {"....", "..#.", "...."}, 4 + Patch, 2, 1, 3, 2},
      {"a block", {"###.", "###."}, 10 + Patch, 0, 0, 3, 2},
      {"runs that overlap in part", {".###", "##.."}, 12 + Patch, 0, 0, 4, 2},
      {"pixels touching at a corner", {"#..", ".#."}, 8 + Patch, 0, 0, 2, 2},
      {"a ring, its hole's edges too",
       {"####", "#..#", "#..#", "####"},
       16 + 8 + Patch,
       0,
       0,
       4,
       4},
      {"two dots", {"#...", "...#"}, 2 * (4 + Patch), 0, 0, 4, 2},
  };
  for (const Case& c : cases) {
    const std::vector<InkPiece> pieces = InkInPieces(PictureOf(c.rows), 1);
    ASSERT_EQ(pieces.size(), 1u) << c.what;
    const InkPiece& piece = pieces[0];
    EXPECT_EQ(piece.cost, c.cost) << c.what;
    EXPECT_EQ((std::vector{piece.left, piece.top, piece.right, piece.bottom}),
              (std::vector{c.left, c.top, c.right, c.bottom}))
        << c.what;
  }
}

TEST(InkPatchesTest, PiecesAreCutBetweenPatchesWhereTheirCostsEvenOut) {
  // Four dots cost about as much to trace as the long line below them: two pieces part them.
  const platform::MonoBitmap picture = PictureOf({
      "...........................",
      "#.#.#.#....................",
      "...........................",
      "....#######################",
  });
  const std::vector<InkPiece> pieces = InkInPieces(picture, 2);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].runs.size(), 4u);
  EXPECT_EQ(pieces[0].cost, 4 * (4 + 15));
  EXPECT_EQ((std::vector{pieces[0].left, pieces[0].top, pieces[0].right, pieces[0].bottom}),
            (std::vector{0, 1, 7, 2}));
  ASSERT_EQ(pieces[1].runs.size(), 1u);
  EXPECT_EQ(pieces[1].runs[0].x0, 4);
  EXPECT_EQ(pieces[1].cost, 2 + 2 * 23 + 15);
}

TEST(InkPatchesTest, APatchDearerThanAPieceIsTracedApartFromItsHoles) {
  // A frame of two holes, a dot in one of them; a speck outside.
  const platform::MonoBitmap picture = PictureOf({
      "..............",
      ".#########....",
      ".#...#...#..#.",
      ".#.#.#...#....",
      ".#...#...#....",
      ".#########....",
      "..............",
  });
  const std::vector<InkPiece> pieces = InkInPieces(picture, 4);
  const auto rows_of = [](const InkPiece& piece) {
    std::vector<std::vector<int>> rows;
    for (const auto& run : piece.runs) rows.push_back({run.y, run.x0, run.x1});
    return rows;
  };
  using Rows = std::vector<std::vector<int>>;
  std::vector<Rows> ink, holes;
  for (const InkPiece& piece : pieces) {
    if (!piece.runs.empty())
      (piece.kind == PieceKind::Holes ? holes : ink).push_back(rows_of(piece));
  }
  // The dot and the speck, whole; the frame alone, its holes filled.
  const Rows frame = {{1, 1, 10}, {2, 1, 10}, {3, 1, 10}, {4, 1, 10}, {5, 1, 10}};
  EXPECT_NE(std::find(ink.begin(), ink.end(), frame), ink.end());
  std::size_t dot_and_speck = 0;
  for (const Rows& rows : ink) {
    for (const auto& run : rows)
      dot_and_speck += run == std::vector{3, 3, 4} || run == std::vector{2, 12, 13};
  }
  EXPECT_EQ(dot_and_speck, 2u);
  // The holes, each with what lies inside it.
  Rows all_holes;
  for (const Rows& rows : holes) all_holes.insert(all_holes.end(), rows.begin(), rows.end());
  std::sort(all_holes.begin(), all_holes.end());
  EXPECT_EQ(all_holes, (Rows{{2, 2, 5}, {2, 6, 9}, {3, 2, 5}, {3, 6, 9}, {4, 2, 5}, {4, 6, 9}}));
}

}  // namespace
