#include "tools/pictures/ink_patches.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <numeric>

namespace tools::pictures {
namespace {

// What a patch or a hole costs to trace beyond the length of its outline, in pixel edges:
// measured against potrace's time for pieces of long lines and of small specks.
constexpr long CostOfAPatch = 15;
constexpr int None = -1;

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
  // Every run's root, once all are joined.
  std::vector<int> Roots() {
    std::vector<int> roots(parent_.size());
    for (std::size_t i = 0; i < roots.size(); ++i) roots[i] = Root(static_cast<int>(i));
    return roots;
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

// The paper between the ink runs, row by row, and for each paper run the ink runs at its left
// and its right end (or None at the picture's edge).
std::vector<InkRun> PaperRuns(const std::vector<InkRun>& ink, int width, int height,
                              std::vector<std::pair<int, int>>& sides) {
  std::vector<InkRun> paper;
  std::size_t i = 0;
  for (int y = 0; y < height; ++y) {
    int x = 0;
    int left = None;
    for (; i < ink.size() && ink[i].y == y; ++i) {
      if (ink[i].x0 > x) {
        paper.push_back({y, x, ink[i].x0});
        sides.emplace_back(left, static_cast<int>(i));
      }
      x = ink[i].x1;
      left = static_cast<int>(i);
    }
    if (x < width) {
      paper.push_back({y, x, width});
      sides.emplace_back(left, None);
    }
  }
  return paper;
}

// Runs in rows: where each row's runs begin, and the run of a row that covers a column.
class Rows {
 public:
  Rows(const std::vector<InkRun>& runs, int height) : runs_(runs), start_(height + 1, 0) {
    for (const InkRun& run : runs) ++start_[run.y + 1];
    std::partial_sum(start_.begin(), start_.end(), start_.begin());
  }
  std::size_t Begin(int y) const { return start_[y]; }
  std::size_t End(int y) const { return start_[y + 1]; }
  // The run of row `y` over column `x`, or None.
  int Over(int y, int x) const {
    const auto first = runs_.begin() + static_cast<long>(start_[y]);
    const auto last = runs_.begin() + static_cast<long>(start_[y + 1]);
    auto after =
        std::upper_bound(first, last, x, [](int at, const InkRun& r) { return at < r.x0; });
    if (after == first || std::prev(after)->x1 <= x) return None;
    return static_cast<int>(std::prev(after) - runs_.begin());
  }

 private:
  const std::vector<InkRun>& runs_;
  std::vector<std::size_t> start_;
};

// Joins the runs of each row to those of the row above that they touch (ink at a corner too,
// paper only along a side), and gives each run its edges with the other colour: its two ends,
// its top and its bottom less what the same colour covers above and below.
std::vector<long> JoinRows(const std::vector<InkRun>& runs, bool corners, Patches& patches) {
  std::vector<long> edges(runs.size());
  const int reach = corners ? 1 : 0;
  std::size_t above = 0;  // the first run of the row above not yet passed
  std::size_t row_start = 0;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    if (i > 0 && runs[i].y != runs[i - 1].y) {
      above = runs[i - 1].y + 1 == runs[i].y ? row_start : i;
      row_start = i;
    }
    const InkRun& run = runs[i];
    edges[i] += 2 + 2L * (run.x1 - run.x0);
    while (above < row_start && runs[above].x1 + reach <= run.x0) ++above;
    for (std::size_t j = above; j < row_start && runs[j].x0 < run.x1 + reach; ++j) {
      patches.Join(static_cast<int>(i), static_cast<int>(j));
      // The length the two share is an edge of neither.
      edges[i] -= 2L * std::max(0, std::min(run.x1, runs[j].x1) - std::max(run.x0, runs[j].x0));
    }
  }
  return edges;
}

// Appends a run to a piece's, joined to the last one where they meet in a row.
void AddRun(std::vector<InkRun>& runs, const InkRun& run) {
  if (!runs.empty() && runs.back().y == run.y && runs.back().x1 == run.x0) {
    runs.back().x1 = run.x1;
  } else {
    runs.push_back(run);
  }
}

void FitBox(InkPiece& piece) {
  if (piece.runs.empty()) return;
  piece.left = piece.runs[0].x0, piece.right = piece.runs[0].x1;
  piece.top = piece.runs[0].y, piece.bottom = piece.runs[0].y + 1;
  for (const InkRun& run : piece.runs) {
    piece.left = std::min(piece.left, run.x0);
    piece.right = std::max(piece.right, run.x1);
    piece.top = std::min(piece.top, run.y);
    piece.bottom = std::max(piece.bottom, run.y + 1);
  }
}

}  // namespace

std::vector<InkPiece> InkInPieces(const platform::MonoBitmap& picture, int pieces) {
  const std::vector<InkRun> ink = RowRuns(picture);
  Patches patches(ink.size());
  const std::vector<long> edges = JoinRows(ink, true, patches);
  const std::vector<int> patch_of = patches.Roots();

  // Each patch's cost.
  std::vector<long> cost(ink.size(), 0);
  long total = 0;
  for (std::size_t i = 0; i < ink.size(); ++i) {
    const long run_cost = edges[i] + (patch_of[i] == static_cast<int>(i) ? CostOfAPatch : 0);
    cost[patch_of[i]] += run_cost;
    total += run_cost;
  }
  const long share = total / std::max(pieces, 1);

  // The paper, in regions joined along the sides of pixels; those that reach the picture's
  // edge are outside every patch, the others are holes. Only looked at where some patch costs
  // more than a share (a drawing of small parts has none).
  const bool dear = std::any_of(cost.begin(), cost.end(), [&](long c) { return c > share; });
  std::vector<std::pair<int, int>> sides;
  const std::vector<InkRun> paper =
      dear ? PaperRuns(ink, picture.width, picture.height, sides) : std::vector<InkRun>();
  Patches regions(paper.size());
  JoinRows(paper, false, regions);
  const std::vector<int> region_of = regions.Roots();
  std::vector<char> outside(paper.size(), 0);
  for (std::size_t i = 0; i < paper.size(); ++i) {
    const InkRun& run = paper[i];
    if (run.y == 0 || run.y == picture.height - 1 || run.x0 == 0 || run.x1 == picture.width) {
      outside[region_of[i]] = 1;
    }
  }
  const Rows ink_rows(ink, picture.height), paper_rows(paper, picture.height);
  // The patch around each hole: the ink above the hole's first pixel, which no other patch
  // can be. The region each patch lies in: the paper above its first pixel.
  std::vector<int> around(paper.size(), None), lies_in(ink.size(), None);
  std::vector<int> holes(ink.size(), 0);
  for (std::size_t i = 0; i < paper.size(); ++i) {
    if (region_of[i] != static_cast<int>(i) || outside[i]) continue;
    around[i] = patch_of[ink_rows.Over(paper[i].y - 1, paper[i].x0)];
    ++holes[around[i]];
  }
  for (std::size_t i = 0; i < ink.size() && dear; ++i) {
    if (patch_of[i] != static_cast<int>(i) || ink[i].y == 0) continue;
    const int region = region_of[paper_rows.Over(ink[i].y - 1, ink[i].x0)];
    if (!outside[region]) lies_in[i] = region;
  }
  // A patch dearer than a piece's share, with holes, is traced apart from them.
  std::vector<char> apart(ink.size(), 0);
  for (std::size_t i = 0; i < ink.size(); ++i) apart[i] = cost[i] > share && holes[i] > 0;

  // The holes' costs: their edges with the patch around them (islands in a hole are traced
  // with their own pieces), taken off that patch's. The ink of the rows above and below is
  // passed along with the paper of each row.
  std::vector<long> hole_cost(paper.size(), 0);
  std::size_t above = 0, below = 0;
  for (std::size_t i = 0; i < paper.size(); ++i) {
    const InkRun& run = paper[i];
    if (i == 0 || run.y != paper[i - 1].y) {
      above = run.y > 0 ? ink_rows.Begin(run.y - 1) : 0;
      below = run.y + 1 < picture.height ? ink_rows.Begin(run.y + 1) : ink.size();
    }
    const std::size_t above_end = run.y > 0 ? ink_rows.End(run.y - 1) : 0;
    const std::size_t below_end = run.y + 1 < picture.height ? ink_rows.End(run.y + 1) : 0;
    while (above < above_end && ink[above].x1 <= run.x0) ++above;
    while (below < below_end && ink[below].x1 <= run.x0) ++below;
    const int region = region_of[i];
    if (outside[region] || !apart[around[region]]) continue;
    const int patch = around[region];
    const auto of_patch = [&](int k) { return k != None && patch_of[k] == patch; };
    long length = of_patch(sides[i].first) + of_patch(sides[i].second);
    for (const auto& [k, end] : {std::pair{above, above_end}, std::pair{below, below_end}}) {
      for (std::size_t j = k; j < end && ink[j].x0 < run.x1; ++j) {
        if (of_patch(static_cast<int>(j))) {
          length += std::min(run.x1, ink[j].x1) - std::max(run.x0, ink[j].x0);
        }
      }
    }
    hole_cost[region] += length + (region == static_cast<int>(i) ? CostOfAPatch : 0);
    cost[patch] -= length;
  }

  // The pieces: the patches traced whole, cut by their costs in the order of their first
  // runs; then each patch traced apart, alone, and its holes in pieces of about a share.
  std::vector<InkPiece> parted(pieces);
  long whole_total = 0;
  for (std::size_t i = 0; i < ink.size(); ++i) {
    if (patch_of[i] == static_cast<int>(i) && !apart[i]) {
      whole_total += cost[i];
    }
  }
  std::vector<int> piece_of(ink.size(), None);  // a patch's piece; a hole's, by its region
  std::vector<int> hole_piece(paper.size(), None);
  long before = 0;
  for (std::size_t i = 0; i < ink.size(); ++i) {
    if (patch_of[i] != static_cast<int>(i)) continue;
    if (!apart[i]) {
      piece_of[i] = static_cast<int>(std::min<long>(pieces - 1, before * pieces / whole_total));
      before += cost[i];
      parted[piece_of[i]].cost += cost[i];
      continue;
    }
    piece_of[i] = static_cast<int>(parted.size());
    parted.push_back({PieceKind::Ink, {}, 0, 0, 0, 0, cost[i]});
    long holes_total = 0;
    for (std::size_t r = 0; r < paper.size(); ++r) {
      if (around[r] == static_cast<int>(i)) holes_total += hole_cost[r];
    }
    const long hole_pieces =
        std::clamp<long>((holes_total + share - 1) / std::max(share, 1L), 1, holes[i]);
    const std::size_t first = parted.size();
    parted.resize(first + hole_pieces, {PieceKind::Holes, {}, 0, 0, 0, 0, 0});
    long holes_before = 0;
    for (std::size_t r = 0; r < paper.size(); ++r) {
      if (around[r] != static_cast<int>(i)) continue;
      hole_piece[r] = static_cast<int>(
          first + std::min<long>(hole_pieces - 1, holes_before * hole_pieces / holes_total));
      holes_before += hole_cost[r];
      parted[hole_piece[r]].cost += hole_cost[r];
    }
  }

  // Every run, ink and paper in the order of the rows, to the pieces it is drawn in: an ink
  // run to its patch's; and to the pieces of the patches traced apart and of their holes that
  // it lies inside, found from the patch or hole it is in outwards.
  std::size_t i = 0, p = 0;
  while (i < ink.size() || p < paper.size()) {
    const bool is_ink =
        p == paper.size() ||
        (i < ink.size() && std::pair(ink[i].y, ink[i].x0) < std::pair(paper[p].y, paper[p].x0));
    const InkRun& run = is_ink ? ink[i] : paper[p];
    int patch = None, region = None;
    if (is_ink) {
      patch = patch_of[i++];
      AddRun(parted[piece_of[patch]].runs, run);
      region = lies_in[patch];
    } else {
      region = region_of[p++];
      if (outside[region]) continue;
    }
    while (region != None) {
      patch = around[region];
      if (apart[patch]) {
        AddRun(parted[hole_piece[region]].runs, run);
        AddRun(parted[piece_of[patch]].runs, run);
      }
      region = lies_in[patch];
    }
  }
  for (InkPiece& piece : parted) FitBox(piece);
  return parted;
}

}  // namespace tools::pictures
