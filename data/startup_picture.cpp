#include "data/startup_picture.h"

#include <string_view>

#include "data/cga_picture.h"
#include "data/picture_canvas.h"

namespace data {
namespace {

// Lengths of the drawing in millimetres become pixels at 1.8 pixels per millimetre across and
// 1.8 / 2.4 = 0.75 rows per millimetre down, so the flange keeps its shape on the screen.
constexpr int AcrossPx(int mm) { return mm * 18 / 10; }
constexpr int DownRows(int mm) { return mm * 3 / 4; }

constexpr int ArrowLength = 15;
constexpr int ArrowWidth = 13;

void DrawSheet(Bitmap& picture) {
  FrameRect(picture, 2, 1, 637, 189, 1, 1);
  FrameRect(picture, 6, 3, 633, 187, 2, 1);
}

void DrawCentredText(Bitmap& picture, int centre_x, int y, std::string_view text) {
  DrawText(picture, centre_x - TextWidthPx(text) / 2, y, text);
}

void DrawTitle(Bitmap& picture) {
  DrawTitleText(picture, 22, 18, "MIK2D", 8, 4);
  FillRect(picture, 22, 62, 290, 62);
  DrawText(picture, 22, 70, "Editor de desenho tecnico");
}

// The drawing's title block, as on a real sheet: part, material, scale and sheet.
void DrawTitleBlock(Bitmap& picture) {
  constexpr int Left = 22, Right = 290, Top = 128, Bottom = 176, Split = 200;
  FrameRect(picture, Left, Top, Right, Bottom, 2, 1);
  FillRect(picture, Left, Top + 16, Right, Top + 16);
  FillRect(picture, Left, Top + 32, Right, Top + 32);
  FillRect(picture, Split, Top, Split, Bottom);
  DrawText(picture, Left + 8, Top + 5, "FLANGE DE FIXACAO");
  DrawText(picture, Left + 8, Top + 21, "ACO SAE 1020");
  DrawText(picture, Left + 8, Top + 37, "MIK2D");
  DrawText(picture, Split + 8, Top + 5, "ESC 1:2");
  DrawText(picture, Split + 8, Top + 21, "A4");
  DrawText(picture, Split + 8, Top + 37, "FL 1/1");
}

// Extension lines from `from_y` past the dimension line at `line_y`, arrows, and the text above
// the line centred on `text_x`.
void DrawHorizontalDimension(Bitmap& picture, int left, int right, int from_y, int line_y,
                             int text_x, std::string_view text) {
  int step = line_y > from_y ? 1 : -1;
  DrawLine(picture, left, from_y + 2 * step, left, line_y + 2 * step);
  DrawLine(picture, right, from_y + 2 * step, right, line_y + 2 * step);
  // Between extension lines too close for two arrows, the arrows sit outside and point in.
  bool outside = right - left < 3 * ArrowLength;
  int reach = outside ? ArrowLength + 4 : 0;
  DrawLine(picture, left - reach, line_y, right + reach, line_y);
  DrawArrowhead(picture, left, line_y, outside ? 1 : -1, 0, ArrowLength, ArrowWidth);
  DrawArrowhead(picture, right, line_y, outside ? -1 : 1, 0, ArrowLength, ArrowWidth);
  DrawCentredText(picture, text_x, line_y - 10, text);
}

// Extension lines from `from_x` leftwards past the dimension line at `line_x`, arrows, and the
// text left of the line.
void DrawVerticalDimension(Bitmap& picture, int top, int bottom, int from_x, int line_x,
                           std::string_view text) {
  DrawLine(picture, from_x - 3, top, line_x - 4, top);
  DrawLine(picture, from_x - 3, bottom, line_x - 4, bottom);
  DrawLine(picture, line_x, top, line_x, bottom);
  DrawArrowhead(picture, line_x, top, 0, -1, ArrowLength, ArrowWidth);
  DrawArrowhead(picture, line_x, bottom, 0, 1, ArrowLength, ArrowWidth);
  DrawText(picture, line_x - 4 - TextWidthPx(text), (top + bottom) / 2 - 3, text);
}

// A flange 100 x 100 x 20 mm with a 50 mm bore and four 12 mm holes: its front view with the
// cutting plane A-A, the hatched section A-A beside it, and their dimensions.
void DrawFlange(Bitmap& picture) {
  constexpr int Left = 344, Top = 50;
  constexpr int Right = Left + AcrossPx(100) - 1, Bottom = Top + DownRows(100) - 1;
  constexpr int Cx = (Left + Right) / 2, Cy = (Top + Bottom) / 2;

  FrameRect(picture, Left, Top, Right, Bottom, 3, 1);
  DrawCircle(picture, Cx, Cy, AcrossPx(25), 2.5);
  for (int side_x : {-1, 1}) {
    for (int side_y : {-1, 1}) {
      int hole_x = Cx + side_x * AcrossPx(35);
      int hole_y = Cy + side_y * DownRows(35);
      DrawCircle(picture, hole_x, hole_y, AcrossPx(6), 2);
      DrawCentreLine(picture, hole_x - 16, hole_y, hole_x + 16, hole_y);
      DrawCentreLine(picture, hole_x, hole_y - 7, hole_x, hole_y + 7);
    }
  }
  DrawCentreLine(picture, Left - 10, Cy, Right + 10, Cy);
  DrawCentreLine(picture, Cx, Top - 4, Cx, Bottom + 4);
  // Cutting plane: heavy ends beyond the part, arrows looking to the section on the right.
  for (int end_y : {Top - 12, Bottom + 6}) {
    FillRect(picture, Cx - 1, end_y, Cx + 1, end_y + 5);
    DrawLine(picture, Cx + 2, end_y + 3, Cx + 24, end_y + 3);
    DrawArrowhead(picture, Cx + 26, end_y + 3, 1, 0, ArrowLength, ArrowWidth);
    DrawText(picture, Cx + 30, end_y, "A");
  }

  constexpr int SectionLeft = Right + 40, SectionRight = SectionLeft + AcrossPx(20) - 1;
  constexpr int BoreTop = Cy - DownRows(25), BoreBottom = Cy + DownRows(25);
  HatchRect(picture, SectionLeft, Top, SectionRight, BoreTop, 12);
  HatchRect(picture, SectionLeft, BoreBottom, SectionRight, Bottom, 12);
  FrameRect(picture, SectionLeft, Top, SectionRight, BoreTop, 3, 1);
  FrameRect(picture, SectionLeft, BoreBottom, SectionRight, Bottom, 3, 1);
  DrawCentreLine(picture, SectionLeft - 8, Cy, SectionRight + 8, Cy);
  DrawCentredText(picture, (SectionLeft + SectionRight) / 2 + 1, Top - 14, "A-A");

  // The bore's diameter along a 45-degree line, its text in the free quarter of the bore.
  constexpr int ReachX = 31, ReachY = 13;
  DrawLine(picture, Cx - ReachX, Cy + ReachY, Cx + ReachX, Cy - ReachY);
  DrawArrowhead(picture, Cx + ReachX, Cy - ReachY, 1, -1, ArrowLength, ArrowWidth);
  DrawArrowhead(picture, Cx - ReachX, Cy + ReachY, -1, 1, ArrowLength, ArrowWidth);
  DrawText(picture, Cx - 31, Cy - 11,
           "\xed"
           "50");

  // The width's text sits left of the centre, clear of the cutting plane's mark.
  DrawHorizontalDimension(picture, Left, Right, Bottom, Bottom + 24, (Left + Cx) / 2, "100");
  DrawHorizontalDimension(picture, SectionLeft, SectionRight, Bottom, Bottom + 24,
                          (SectionLeft + SectionRight) / 2 + 1, "20");
  DrawVerticalDimension(picture, Top, Bottom, Left, Left - 12, "100");
}

}  // namespace

Bitmap DrawStartupPicture() {
  Bitmap picture = Bitmap::Blank(CgaWidthPx, CgaHeightPx);
  DrawSheet(picture);
  DrawTitle(picture);
  DrawTitleBlock(picture);
  DrawFlange(picture);
  return picture;
}

}  // namespace data
