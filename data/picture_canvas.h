#pragma once

#include <string_view>

#include "data/bitmap.h"

namespace data {

// Drawing primitives for pictures shown on the 640 x 200 screen, whose pixels appear 2.4 times as
// tall as they are wide. Round shapes, slopes and stroke widths are given in "visual units" (the
// width of one pixel), so a circle drawn here looks round on the screen. Pixel arguments are
// inclusive; everything outside the picture is clipped.

constexpr double PixelAspect = 2.4;  // height of a pixel over its width, as the screen shows it

// Sets every pixel of the rectangle.
void FillRect(Bitmap& picture, int x0, int y0, int x1, int y1);

// Draws a rectangle's sides `side_px` pixels wide (left and right) and `edge_rows` rows high (top
// and bottom), inside the rectangle's bounds.
void FrameRect(Bitmap& picture, int x0, int y0, int x1, int y1, int side_px, int edge_rows);

// One-pixel line from (x0, y0) to (x1, y1), both ends included.
void DrawLine(Bitmap& picture, int x0, int y0, int x1, int y1);

// A centre line: long dashes and dots, its rhythm measured in visual units along the line.
void DrawCentreLine(Bitmap& picture, int x0, int y0, int x1, int y1);

// A ring round the pixel (cx, cy) whose radius and stroke are in visual units: a circle on the
// screen.
void DrawCircle(Bitmap& picture, int cx, int cy, double radius, double stroke);

// A filled arrowhead whose tip is the pixel (tip_x, tip_y), pointing along (dx, dy) in visual
// units, `length` long and `width` wide, with a bevelled base.
void DrawArrowhead(Bitmap& picture, int tip_x, int tip_y, double dx, double dy, double length,
                   double width);

// Fills the rectangle with hatching at 45 degrees as seen on the screen, rising to the right,
// lines `spacing` visual units apart.
void HatchRect(Bitmap& picture, int x0, int y0, int x1, int y1, double spacing);

// Text in the machine's 8 x 8 character set (code page 437 bytes), each glyph pixel drawn as a
// block of scale_x x scale_y pixels, top-left corner at (x, y). Only ink is drawn.
void DrawText(Bitmap& picture, int x, int y, std::string_view text, int scale_x = 1,
              int scale_y = 1);

// Title lettering: the text drawn as by DrawText, as hollow outlines (2 pixels wide at the sides,
// one row at top and bottom) with a solid shadow one glyph pixel to the right and a little below,
// kept clear of the letters by a thin gap.
void DrawTitleText(Bitmap& picture, int x, int y, std::string_view text, int scale_x, int scale_y);

// Width in pixels of `text` drawn by DrawText at `scale_x`.
constexpr int TextWidthPx(std::string_view text, int scale_x = 1) {
  return static_cast<int>(text.size()) * 8 * scale_x;
}

}  // namespace data
