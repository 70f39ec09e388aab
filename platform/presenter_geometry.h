#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// A rectangle in pixels of a window's drawable area.
struct PresenterRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  friend bool operator==(const PresenterRect&, const PresenterRect&) = default;
};

// A pixel of a window's drawable area.
struct WindowPoint {
  int x = 0;
  int y = 0;

  friend bool operator==(const WindowPoint&, const WindowPoint&) = default;
};

// A window size in pixels.
struct WindowSize {
  int width = 0;
  int height = 0;

  friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// How the 640 x 200 picture is scaled up (the MIK_SCALE setting).
enum class ScaleMode {
  // The 4:3 shape of the CGA's screen: a whole number of window pixels per screen pixel across,
  // and the 200 rows filling exactly three quarters of the picture's width with rows of two
  // neighbouring heights (4 and 5 pixels, one in five of 4, at 1280 x 960). Where such a
  // picture would leave much of the window empty (640 x 480 in 1366 x 768), the largest 4:3
  // picture that fits instead, drawn sharp with only the pixel edges blended (Prescaled).
  Aspect,
  // Every screen pixel the same whole number of pixels across and down, the shape as close to
  // 4:3 as such scales allow.
  Integer,
};

// The scale mode a MIK_SCALE value names: "integer" is Integer, anything else Aspect.
ScaleMode ScaleModeFromSetting(std::string_view value);

// The colour of the bars around the picture, 0xRRGGBB: a dark grey, so the edge of the black
// paper shows.
constexpr std::uint32_t LetterboxColour = 0x303030;

// How the window draws the picture into its rectangle.
enum class DrawMethod {
  // Screen row by screen row, each onto the window rows ScreenRowTop gives it, with
  // nearest-neighbour sampling.
  Rows,
  // Magnified by whole numbers with nearest-neighbour sampling, to at least the rectangle's size,
  // then scaled down to the rectangle with linear filtering: only the pixel edges are blended.
  Prescaled,
};

// Where and how the picture is drawn.
struct PresenterLayout {
  PresenterRect picture;
  DrawMethod method = DrawMethod::Rows;
  // With Prescaled, the whole-number magnification of the 640 x 200 screen across and down.
  int prescale_across = 1;
  int prescale_down = 1;

  friend bool operator==(const PresenterLayout&, const PresenterLayout&) = default;
};

// Where the 640 x 200 picture goes in a drawable area of `width_px` x `height_px`, centred, and
// how it is drawn there. Areas too small for one window pixel per screen pixel across (or, with
// Integer, for 1 x 2) get the largest picture of the 4:3 shape that fits, drawn by Rows.
PresenterLayout PictureLayout(int width_px, int height_px, ScaleMode mode);

// PictureLayout's rectangle.
PresenterRect PictureRect(int width_px, int height_px, ScaleMode mode);

// The first window row of screen row `row` (0..200; 200 gives the picture's bottom edge) in a
// picture placed at `picture`: rows are spread evenly, so their heights differ by at most one.
// A Prescaled picture's rows lie there too, to within the blend of their edges.
int ScreenRowTop(const PresenterRect& picture, int row);

// The screen row (0..199) shown at window row `y_px`, clamped to the picture.
int ScreenRowAt(const PresenterRect& picture, int y_px);

// The screen column (0..639) shown at window column `x_px`, clamped to the picture.
int ScreenColumnAt(const PresenterRect& picture, int x_px);

// The window pixel at the middle of screen pixel (`column`, `row`): where the pointer is warped.
WindowPoint ScreenPixelCentre(const PresenterRect& picture, int column, int row);

// The size a new window opens with on a desktop whose usable area is `usable_width_px` x
// `usable_height_px`: the largest picture PictureRect places there.
WindowSize DefaultWindowSize(int usable_width_px, int usable_height_px, ScaleMode mode);

}  // namespace platform
