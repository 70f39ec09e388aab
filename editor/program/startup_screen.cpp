#include "editor/program/startup_screen.h"

#include <algorithm>

#include "data/startup_image.h"
#include "editor/editor.h"
#include "editor/surface/pixels.h"
#include "editor/surface/screen_window.h"
#include "platform/machine.h"
#include "platform/video_bios.h"

namespace editor::program {
namespace {

constexpr int ScreenRows = 200;
constexpr int StatusLineFirstRow = 192;
constexpr int CentreRow = 100;    // rows 100 + k and 99 - k
constexpr int CentreColumn = 40;  // byte columns 40 + j and 39 - j
constexpr int LargestHalfHeight = 99;
constexpr int HeightGrowth = 3;
constexpr int LastHalfWidth = 39;
// The reveal's pace: one frame of the growing rectangle per this many busy-loop iterations.
constexpr std::uint32_t FrameWaitIterations = 5000;
// The finished picture stays for 17 loops of 50,000 iterations.
constexpr int PauseLoops = 17;
constexpr std::uint32_t PauseLoopIterations = 50000;

// The picture's byte at a row and byte column of the screen; the picture holds the first
// 16,000 bytes of video memory, so the status line's odd rows past them count as blank.
std::uint8_t PictureByte(std::span<const std::uint8_t> picture, int row, int column) {
  std::size_t at = surface::PixelAddress(column * 8, row);
  return at < picture.size() ? picture[at] : 0;
}

// One frame: half-height `r`, half-width `w` byte columns; rows with k below `done` already
// show columns up to w - 1 and get only the new column pair.
void PaintFrame(std::span<std::uint8_t, surface::ScreenBytes> video,
                std::span<const std::uint8_t> picture, int r, int w, int done) {
  for (bool white : {true, false}) {
    for (int k = 0; k <= r; ++k) {
      for (int row : {CentreRow + k, CentreRow - 1 - k}) {
        for (int j = k < done ? w : 0; j <= w; ++j) {
          for (int column : {CentreColumn + j, CentreColumn - 1 - j}) {
            video[surface::PixelAddress(column * 8, row)] =
                white ? std::uint8_t{0xFF} : PictureByte(picture, row, column);
          }
        }
      }
    }
  }
}

}  // namespace

void UnscrambleStartupImage(std::span<std::uint8_t> image, std::uint8_t key_start,
                            std::uint8_t key_step) {
  std::uint8_t key = key_start;
  for (std::uint8_t& byte : image) {
    key = static_cast<std::uint8_t>(key + key_step);
    byte ^= key;
  }
}

void ShowStartupScreen(Editor& editor) {
  std::span<std::uint8_t> picture =
      std::span<std::uint8_t>(editor.surface.scratch).first(StartupImageBytes);
  std::ranges::copy(data::ScrambledStartupImage, picture.begin());
  UnscrambleStartupImage(picture, data::StartupKeyStart, data::StartupKeyStep);
  for (int row = StatusLineFirstRow; row < ScreenRows; ++row) {
    std::size_t at = surface::PixelAddress(0, row);
    if (at >= picture.size()) continue;
    std::fill_n(picture.begin() + at, std::min(surface::ScreenRowBytes, picture.size() - at),
                std::uint8_t{0});
  }

  platform::Machine& machine = editor.machine;
  machine.video().SetMode(6);
  std::span<std::uint8_t, surface::ScreenBytes> video = surface::VideoOf(editor);
  int r = 0;
  int w = 0;
  int done = 0;
  for (;;) {
    PaintFrame(video, picture, r, w, done);
    machine.BusyWait(FrameWaitIterations);
    if (w == LastHalfWidth) break;
    done = r;
    if (r + HeightGrowth <= LargestHalfHeight) r += HeightGrowth;
    ++w;
  }
  for (int loop = 0; loop < PauseLoops; ++loop) machine.BusyWait(PauseLoopIterations);
}

}  // namespace editor::program
