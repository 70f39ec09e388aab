#include "tools/pictures/ink_patches.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <numeric>

namespace tools::pictures {
namespace {

// What a patch costs to trace beyond the length of its outlines, in pixel edges: measured
// against potrace's time for pieces of long lines and of small specks.
constexpr long CostOfAPatch = 15;

// Runs joined into patches: each run's parent run, a patch's root its own parent.
class Patches {
 public:
  explicit Patches(std::size_t runs) : parent_(runs) {
    std::iota(parent_.begin(), parent_.end(), 0);
  }
  int Root(int run) {
    while (parent_[run] != run) run = parent_[run] = parent_[parent_[run]];
    return run;
  }
  void Join(int a, int b) {
    a = Root(a), b = Root(b);
    // The earlier run stays the root: a patch is named by its first run.
    if (a != b) parent_[std::max(a, b)] = std::min(a, b);
  }

 private:
  std::vector<int> parent_;
};

// The first pixel from `x` on (or `width`) that is ink, or with `paper`, that is paper: a byte
// of the row at a time, the leftmost pixel in its top bit.
int NextPixel(const std::uint8_t* row, int x, int width, bool paper) {
  const std::uint8_t flip = paper ? 0xFF : 0;
  int byte = x / 8;
  auto bits = static_cast<std::uint8_t>((row[byte] ^ flip) & (0xFF >> (x % 8)));
  while (bits == 0) {
    if (++byte * 8 >= width) return width;
    bits = static_cast<std::uint8_t>(row[byte] ^ flip);
  }
  return std::min(width, byte * 8 + std::countl_zero(bits));
}

std::vector<InkRun> RowRuns(const platform::MonoBitmap& picture) {
  std::vector<InkRun> runs;
  if (picture.width <= 0) return runs;
  for (int y = 0; y < picture.height; ++y) {
    const std::uint8_t* row = &picture.bits[static_cast<std::size_t>(y) * picture.row_bytes];
    for (int x = NextPixel(row, 0, picture.width, false); x < picture.width;) {
      const int end = NextPixel(row, x, picture.width, true);
      runs.push_back({y, x, end});
      if (end == picture.width) break;
      x = NextPixel(row, end, picture.width, false);
    }
  }
  return runs;
}

}  // namespace

std::vector<InkPiece> InkInPieces(const platform::MonoBitmap& picture, int pieces) {
  const std::vector<InkRun> runs = RowRuns(picture);
  Patches patches(runs.size());
  // Every run's edges with the paper: its two ends, its top and its bottom less what the rows
  // above and below cover.
  std::vector<long> edges(runs.size());
  // A run joins every run of the row above that it touches, corners included.
  std::size_t above = 0;  // the first run of the row above not yet passed
  std::size_t row_start = 0;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    if (i > 0 && runs[i].y != runs[i - 1].y) {
      above = runs[i - 1].y + 1 == runs[i].y ? row_start : i;
      row_start = i;
    }
    const InkRun& run = runs[i];
    edges[i] += 2 + 2L * (run.x1 - run.x0);
    while (above < row_start && runs[above].x1 < run.x0) ++above;
    for (std::size_t j = above; j < row_start && runs[j].x0 <= run.x1; ++j) {
      patches.Join(static_cast<int>(i), static_cast<int>(j));
      // The length the two share is an edge of neither.
      edges[i] -= 2L * std::max(0, std::min(run.x1, runs[j].x1) - std::max(run.x0, runs[j].x0));
    }
  }

  // Each patch's cost, and the pieces cut along the patches in the order of their first runs.
  std::vector<long> cost(runs.size(), 0);
  long total = 0;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const int root = patches.Root(static_cast<int>(i));
    const long run_cost = edges[i] + (root == static_cast<int>(i) ? CostOfAPatch : 0);
    cost[root] += run_cost;
    total += run_cost;
  }
  std::vector<int> piece_of_root(runs.size(), 0);
  long before = 0;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    if (patches.Root(static_cast<int>(i)) != static_cast<int>(i)) continue;
    piece_of_root[i] = static_cast<int>(std::min<long>(pieces - 1, before * pieces / total));
    before += cost[i];
  }

  std::vector<InkPiece> parted(pieces);
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const int root = patches.Root(static_cast<int>(i));
    InkPiece& piece = parted[piece_of_root[root]];
    const InkRun& run = runs[i];
    if (piece.runs.empty()) {
      piece.left = run.x0, piece.right = run.x1, piece.top = run.y;
    }
    piece.left = std::min(piece.left, run.x0);
    piece.right = std::max(piece.right, run.x1);
    piece.bottom = run.y + 1;
    piece.runs.push_back(run);
    if (root == static_cast<int>(i)) piece.cost += cost[root];
  }
  return parted;
}

}  // namespace tools::pictures
