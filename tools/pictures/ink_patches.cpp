#include "tools/pictures/ink_patches.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace tools::pictures {
namespace {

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

std::vector<InkRun> RowRuns(const platform::MonoBitmap& picture) {
  std::vector<InkRun> runs;
  for (int y = 0; y < picture.height; ++y) {
    const std::uint8_t* bytes = &picture.bits[static_cast<std::size_t>(y) * picture.row_bytes];
    int x = 0;
    while (x < picture.width) {
      if (x % 8 == 0 && bytes[x / 8] == 0) {
        x += 8;  // a byte of paper at once
        continue;
      }
      if (!picture.Get(x, y)) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < picture.width && picture.Get(x, y)) ++x;
      runs.push_back({y, start, x, 0});
    }
  }
  return runs;
}

}  // namespace

std::vector<InkRun> InkRunsInPieces(const platform::MonoBitmap& picture, int pieces) {
  std::vector<InkRun> runs = RowRuns(picture);
  Patches patches(runs.size());
  // A run joins every run of the row above that it touches, corners included.
  std::size_t above = 0;  // the first run of the row above not yet passed
  std::size_t row_start = 0;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    if (i > 0 && runs[i].y != runs[i - 1].y) {
      above = runs[i - 1].y + 1 == runs[i].y ? row_start : i;
      row_start = i;
    }
    const InkRun& run = runs[i];
    while (above < row_start && runs[above].x1 < run.x0) ++above;
    for (std::size_t j = above; j < row_start && runs[j].x0 <= run.x1; ++j) {
      patches.Join(static_cast<int>(i), static_cast<int>(j));
    }
  }

  // Each patch's ink, and the pieces cut along the patches in the order of their first runs.
  std::vector<long> ink(runs.size(), 0);
  long total = 0;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    ink[patches.Root(static_cast<int>(i))] += runs[i].x1 - runs[i].x0;
    total += runs[i].x1 - runs[i].x0;
  }
  std::vector<int> piece_of_root(runs.size(), 0);
  long before = 0;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    if (patches.Root(static_cast<int>(i)) != static_cast<int>(i)) continue;
    piece_of_root[i] = static_cast<int>(std::min<long>(pieces - 1, before * pieces / total));
    before += ink[i];
  }
  for (std::size_t i = 0; i < runs.size(); ++i) {
    runs[i].piece = piece_of_root[patches.Root(static_cast<int>(i))];
  }
  return runs;
}

}  // namespace tools::pictures
