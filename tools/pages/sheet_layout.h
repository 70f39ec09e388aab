#pragma once

#include <optional>
#include <vector>

#include "tools/pages/ccitt_g4.h"
#include "tools/pages/paper.h"

// A picture of known physical size laid on sheets of paper: at its true size on one sheet when
// it fits, scaled down to fit one sheet, or at its true size over several overlapping sheets
// with crop marks. Pure arithmetic in points (1/72 inch).
namespace tools::pages {

// The picture: its size in dots and the size of one dot in points.
struct PictureMeasure {
  int width_dots = 0;
  int height_dots = 0;
  double dot_width_pt = 0;
  double dot_height_pt = 0;
};

enum class Spread { OnePage, Tiles };

struct SheetRequest {
  PaperSize paper;
  Spread spread = Spread::OnePage;
  double margin_pt = 0;   // kept clear on every side; crop marks stand in it
  double overlap_pt = 0;  // tiles: how much of the picture two neighbouring sheets share
};

struct CropMark {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// One sheet: the whole picture's place on it (it may reach off the sheet), and the part of
// the sheet the picture shows in.
struct Sheet {
  double x_pt = 0;  // the picture's top-left corner on the sheet
  double y_pt = 0;
  double window_x_pt = 0;  // the part shown
  double window_y_pt = 0;
  double window_width_pt = 0;
  double window_height_pt = 0;
  PixelRect part;  // the dots shown
  std::vector<CropMark> marks;
};

struct SheetLayout {
  double sheet_width_pt = 0;  // turned sideways when the picture fits better so
  double sheet_height_pt = 0;
  double scale = 1;  // below 1 when the picture was scaled down to fit one sheet
  int across = 1;    // sheets across and down
  int down = 1;
  std::vector<Sheet> sheets;  // row by row; none when there would be more than MaxSheets
};

// The most sheets a picture is tiled over.
constexpr int MaxSheets = 1000;

// Lays the picture out. The picture's corner and the tiles' edges fall on whole dots, so a
// sheet read back at a multiple of the dots' resolution shows every dot whole. Empty when the
// overlap leaves no room for the picture to advance from one tile to the next.
std::optional<SheetLayout> LayOutSheets(const PictureMeasure& picture, const SheetRequest& request);

}  // namespace tools::pages
