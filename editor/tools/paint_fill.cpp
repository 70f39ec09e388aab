#include "editor/tools/paint_fill.h"

#include <cassert>

#include "editor/surface/pixels.h"

namespace editor::tools {
namespace {

constexpr int ScreenRows = 200;

// One fill in progress: the pixels, the seed stack and the two run flags of the current scan
// line.
class Filler {
 public:
  Filler(std::span<std::uint8_t> video, std::span<std::uint8_t> stack,
         const surface::ClipWindow& clip)
      : video_(video), stack_(stack), clip_(clip) {}

  FillResult Run(int seed_x, int seed_y) {
    int x_seed = seed_x;
    int y = seed_y;
    for (;;) {
      run_above_ = false;
      run_below_ = false;
      // Right from the seed, the seed's own pixel included.
      for (int x = x_seed;;) {
        if (Ink(x, y)) break;
        Set(x, y);
        if (!CheckNeighbours(x, y)) return FillResult::Overflow;
        if (++x > clip_.x_max) break;
      }
      // Left from the seed; the seed's neighbours are checked even when its pixel was already
      // ink, and the run flags carry over from the right scan.
      if (!CheckNeighbours(x_seed, y)) return FillResult::Overflow;
      for (int x = x_seed - 1; x >= clip_.x_min && !Ink(x, y); --x) {
        Set(x, y);
        if (!CheckNeighbours(x, y)) return FillResult::Overflow;
      }
      if (count_ == 0) return FillResult::Complete;
      Pop(x_seed, y);
    }
  }

 private:
  // Pixels off the screen count as ink, so no scan leaves video memory.
  bool Ink(int x, int y) const {
    if (x < 0 || x >= surface::ScreenWidthPx || y < 0 || y >= ScreenRows) return true;
    return (video_[surface::PixelAddress(x, y)] & surface::PixelMask(x)) != 0;
  }

  // The clipped plot on a blank pixel.
  void Set(int x, int y) {
    if (x < clip_.x_min || x > clip_.x_max || y < clip_.y_min || y > clip_.y_max) return;
    if (x < 0 || x >= surface::ScreenWidthPx || y < 0 || y >= ScreenRows) return;
    video_[surface::PixelAddress(x, y)] |= surface::PixelMask(x);
  }

  // Check above, then check below; false when the stack overflowed.
  bool CheckNeighbours(int x, int y) {
    if (y - 1 >= clip_.y_min && !Check(x, y - 1, run_above_)) return false;
    if (y + 1 <= clip_.y_max && !Check(x, y + 1, run_below_)) return false;
    return true;
  }

  // An ink pixel ends the run beside the scan line; the first blank pixel of a run becomes a
  // seed.
  bool Check(int x, int y, bool& run_flag) {
    if (Ink(x, y)) {
      run_flag = false;
      return true;
    }
    if (run_flag) return true;
    if (count_ + 1 >= SeedStackEntries) {
      count_ = 0;
      return false;
    }
    ++count_;
    Store(count_, x, y);
    run_flag = true;
    return true;
  }

  void Store(int entry, int x, int y) {
    const std::size_t at = static_cast<std::size_t>(entry) * SeedEntryBytes;
    stack_[at] = static_cast<std::uint8_t>(x & 0xFF);
    stack_[at + 1] = static_cast<std::uint8_t>((x >> 8) & 0xFF);
    stack_[at + 2] = static_cast<std::uint8_t>(y & 0xFF);
    stack_[at + 3] = static_cast<std::uint8_t>((y >> 8) & 0xFF);
  }

  void Pop(int& x, int& y) {
    const std::size_t at = static_cast<std::size_t>(count_) * SeedEntryBytes;
    x = static_cast<std::int16_t>(stack_[at] | (stack_[at + 1] << 8));
    y = static_cast<std::int16_t>(stack_[at + 2] | (stack_[at + 3] << 8));
    --count_;
  }

  std::span<std::uint8_t> video_;
  std::span<std::uint8_t> stack_;
  surface::ClipWindow clip_;
  int count_ = 0;
  bool run_above_ = false;
  bool run_below_ = false;
};

}  // namespace

FillResult FloodFill(std::span<std::uint8_t> video, std::span<std::uint8_t> stack,
                     const surface::ClipWindow& clip, int seed_x, int seed_y) {
  assert(video.size() >= surface::ScreenBytes && stack.size() >= SeedStackEntries * SeedEntryBytes);
  return Filler(video, stack, clip).Run(seed_x, seed_y);
}

}  // namespace editor::tools
