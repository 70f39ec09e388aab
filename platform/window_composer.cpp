#include "platform/window_composer.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

#include "platform/screen_picture.h"

namespace platform {
namespace {

constexpr int WeightOne = 256;

// `near` and `far` mixed channel by channel, `far_weight` 256ths of `far`.
std::uint32_t Mix(std::uint32_t near, std::uint32_t far, int far_weight) {
  if (far_weight == 0 || near == far) return near;
  const auto near_weight = static_cast<std::uint32_t>(WeightOne - far_weight);
  const auto weight = static_cast<std::uint32_t>(far_weight);
  std::uint32_t mixed = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const std::uint32_t channel =
        (((near >> shift) & 0xFF) * near_weight + ((far >> shift) & 0xFF) * weight + 128) >> 8;
    mixed |= channel << shift;
  }
  return mixed;
}

}  // namespace

WindowComposer::WindowComposer(int width_px, int height_px, const PresenterLayout& layout)
    : width_px_(std::max(width_px, 0)),
      height_px_(std::max(height_px, 0)),
      layout_(layout),
      pixels_(static_cast<std::size_t>(width_px_) * static_cast<std::size_t>(height_px_),
              LetterboxColour) {
  const PresenterRect& place = layout_.picture;
  assert(place.x >= 0 && place.y >= 0 && place.x + place.width <= width_px_ &&
         place.y + place.height <= height_px_);
  if (layout_.method == DrawMethod::Prescaled) {
    columns_ = LinearTaps(place.width, ScreenWidthPx, layout_.prescale_across);
    rows_ = LinearTaps(place.height, ScreenHeightPx, layout_.prescale_down);
  } else {
    columns_ = NearestTaps(place.width, ScreenWidthPx);
    // Each screen row is given exactly the window rows between its top and the next one's.
    rows_.resize(static_cast<std::size_t>(std::max(place.height, 0)));
    for (int y = 0; y < place.height; ++y) {
      const int row = ScreenRowAt(place, place.y + y);
      rows_[static_cast<std::size_t>(y)] = {row, row, 0};
    }
  }
}

// The screen pixel whose span holds the window pixel's centre, as nearest-neighbour sampling
// of a stretched texture takes it.
std::vector<WindowComposer::Tap> WindowComposer::NearestTaps(int picture_px, int screen_px) {
  std::vector<Tap> taps(static_cast<std::size_t>(std::max(picture_px, 0)));
  for (int x = 0; x < picture_px; ++x) {
    const int source = static_cast<int>((2L * x + 1) * screen_px / (2L * picture_px));
    taps[static_cast<std::size_t>(x)] = {source, source, 0};
  }
  return taps;
}

// Bilinear sampling of the screen magnified `magnification` times: the window pixel's centre
// falls between two texels of the magnified picture, which are the same screen pixel except
// where two screen pixels meet; only there is anything blended.
std::vector<WindowComposer::Tap> WindowComposer::LinearTaps(int picture_px, int screen_px,
                                                            int magnification) {
  std::vector<Tap> taps(static_cast<std::size_t>(std::max(picture_px, 0)));
  const long magnified_px = static_cast<long>(screen_px) * magnification;
  // The centre of window pixel x in texels, less half a texel: ((2x + 1) M - W) / 2W.
  const long denominator = 2L * picture_px;
  for (int x = 0; x < picture_px; ++x) {
    const long numerator = std::max((2L * x + 1) * magnified_px - picture_px, 0L);
    long texel = numerator / denominator;
    int weight =
        static_cast<int>(((numerator % denominator) * WeightOne + denominator / 2) / denominator);
    if (weight == WeightOne) {
      ++texel;
      weight = 0;
    }
    const long far_texel = std::min(texel + 1, magnified_px - 1);
    const int near = static_cast<int>(texel / magnification);
    const int far = static_cast<int>(far_texel / magnification);
    taps[static_cast<std::size_t>(x)] = near == far ? Tap{near, near, 0} : Tap{near, far, weight};
  }
  return taps;
}

void WindowComposer::ComposeRow(std::span<const std::uint32_t> screen, int picture_row) {
  const PresenterRect& place = layout_.picture;
  const Tap& down = rows_[static_cast<std::size_t>(picture_row)];
  std::uint32_t* out = &pixels_[static_cast<std::size_t>(place.y + picture_row) *
                                    static_cast<std::size_t>(width_px_) +
                                static_cast<std::size_t>(place.x)];
  // The row above shows the same screen row the same way (rows 4 or 5 pixels high): copied.
  if (picture_row > 0 && rows_[static_cast<std::size_t>(picture_row - 1)] == down) {
    std::copy_n(out - width_px_, place.width, out);
    return;
  }
  const std::uint32_t* near_row = &screen[static_cast<std::size_t>(down.near) * ScreenWidthPx];
  const std::uint32_t* far_row = &screen[static_cast<std::size_t>(down.far) * ScreenWidthPx];
  for (const Tap& across : columns_) {
    const std::uint32_t top = Mix(near_row[across.near], near_row[across.far], across.far_weight);
    const std::uint32_t bottom =
        down.far_weight == 0 ? top
                             : Mix(far_row[across.near], far_row[across.far], across.far_weight);
    *out++ = Mix(top, bottom, down.far_weight);
  }
}

void WindowComposer::ComposeAll(std::span<const std::uint32_t> screen) {
  std::fill(pixels_.begin(), pixels_.end(), LetterboxColour);
  ComposeScreenRows(screen, 0, ScreenHeightPx);
}

WindowRows WindowComposer::ComposeScreenRows(std::span<const std::uint32_t> screen, int first_row,
                                             int end_row) {
  assert(screen.size() >= static_cast<std::size_t>(ScreenWidthPx) * ScreenHeightPx);
  // Taps only grow down the picture: the rows reached lie in one band.
  int first = -1;
  int end = -1;
  for (int y = 0; y < static_cast<int>(rows_.size()); ++y) {
    const Tap& down = rows_[static_cast<std::size_t>(y)];
    if (down.far < first_row) continue;
    if (down.near >= end_row) break;
    if (first < 0) first = y;
    end = y + 1;
  }
  if (first < 0) return {};
  // The row above the band samples rows above first_row, so the band's first row is never a
  // copy of a row left as it was.
  for (int y = first; y < end; ++y) ComposeRow(screen, y);
  const int top = layout_.picture.y;
  return {top + first, top + end};
}

}  // namespace platform
