/*
 * Turns a picture's size in dots and a paper request into sheets with places in points. Both
 * orientations are measured first, as whole dots between the margins, and one is chosen: upright
 * if the picture fits, else turned if it fits that way, else the larger scale or the fewer tiles.
 * The chosen fit then yields one sheet at true size, one scaled sheet or a grid of overlapping
 * tiles. Tile counts, steps and parts are kept in whole dots and become points only when a tile is
 * placed.
 */
#include "tools/pages/sheet_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tools::pages {
namespace {

constexpr double MarkGapPt = 3;      // between the picture's corner and its marks
constexpr double MarkLengthPt = 14;  // 5 mm, shortened to fit a narrow margin

struct Orientation {
  double width_pt = 0;
  double height_pt = 0;
};

// Where the picture's corner goes: the margin, rounded up to whole dots.
double Origin(double margin_pt, double dot_pt) { return std::ceil(margin_pt / dot_pt) * dot_pt; }

// Whole dots that fit between the corner and the far margin.
int DotsThatFit(double sheet_pt, double origin_pt, double margin_pt, double dot_pt) {
  // The small addition keeps a quotient such as 99.9999999999 from losing a dot to rounding error;
  // margins wider than the sheet give 0, not a negative count.
  return std::max(0,
                  static_cast<int>(std::floor((sheet_pt - origin_pt - margin_pt) / dot_pt + 1e-9)));
}

// Tiles a side needs when each shows `shown` dots and advances by `step`.
int TilesFor(int dots, int shown, int step) {
  if (dots <= shown) return 1;
  // Rounds up: 250 dots, 100 shown, step 80 give 1 + 229 / 80 = 3 tiles, starting at 0, 80 and
  // 160. `step` must be above 0 here.
  return 1 + (dots - shown + step - 1) / step;
}

struct Fit {
  int columns = 0;  // dots per sheet across and down
  int rows = 0;
  double origin_x = 0;
  double origin_y = 0;
};

// Each axis uses its own dot size, since dots need not be square.
Fit FitOn(const Orientation& sheet, const PictureMeasure& picture, double margin) {
  Fit fit;
  fit.origin_x = Origin(margin, picture.dot_width_pt);
  fit.origin_y = Origin(margin, picture.dot_height_pt);
  fit.columns = DotsThatFit(sheet.width_pt, fit.origin_x, margin, picture.dot_width_pt);
  fit.rows = DotsThatFit(sheet.height_pt, fit.origin_y, margin, picture.dot_height_pt);
  return fit;
}

bool Fits(const Fit& fit, const PictureMeasure& picture) {
  return picture.width_dots <= fit.columns && picture.height_dots <= fit.rows;
}

// The tighter side decides, so the shape is kept. Measured from the plain margin, not from the
// origin rounded to dots.
double ScaleToFit(const Orientation& sheet, const PictureMeasure& picture, double margin) {
  const double width = picture.width_dots * picture.dot_width_pt;
  const double height = picture.height_dots * picture.dot_height_pt;
  return std::min((sheet.width_pt - 2 * margin) / width, (sheet.height_pt - 2 * margin) / height);
}

// The marks at the four corners of a window, pointing away from it into the margin.
std::vector<CropMark> CornerMarks(const Sheet& sheet, double margin) {
  // Leaves a point between the mark's end and the sheet's edge: a margin of 10 gives marks of 6,
  // and one of 4 or less gives none.
  const double length = std::max(0.0, std::min(MarkLengthPt, margin - MarkGapPt - 1));
  std::vector<CropMark> marks;
  if (length <= 0) return marks;
  for (const double x : {sheet.window_x_pt, sheet.window_x_pt + sheet.window_width_pt}) {
    for (const double y : {sheet.window_y_pt, sheet.window_y_pt + sheet.window_height_pt}) {
      // Exact comparison works because the loop's first value is a copy of the window's own edge.
      const double out_x = x == sheet.window_x_pt ? -1 : 1;
      const double out_y = y == sheet.window_y_pt ? -1 : 1;
      marks.push_back({x + out_x * MarkGapPt, y, x + out_x * (MarkGapPt + length), y});
      marks.push_back({x, y + out_y * MarkGapPt, x, y + out_y * (MarkGapPt + length)});
    }
  }
  return marks;
}

}  // namespace

std::optional<SheetLayout> LayOutSheets(const PictureMeasure& picture,
                                        const SheetRequest& request) {
  const Orientation upright{PointsOfTenthsMm(request.paper.width),
                            PointsOfTenthsMm(request.paper.length)};
  const Orientation turned{upright.height_pt, upright.width_pt};
  const double margin = request.margin_pt;
  const Fit upright_fit = FitOn(upright, picture, margin);
  const Fit turned_fit = FitOn(turned, picture, margin);
  // Rounded up, so neighbours share at least the overlap asked for: 10 points of 0.36 point dots
  // become 28 dots.
  const int overlap_x = static_cast<int>(std::ceil(request.overlap_pt / picture.dot_width_pt));
  const int overlap_y = static_cast<int>(std::ceil(request.overlap_pt / picture.dot_height_pt));
  const auto sheets_for = [&](const Fit& fit) {
    // 0 stands for an orientation that cannot be tiled; the test also keeps the steps passed to
    // TilesFor positive.
    if (fit.columns <= overlap_x || fit.rows <= overlap_y) return 0;
    return TilesFor(picture.width_dots, fit.columns, fit.columns - overlap_x) *
           TilesFor(picture.height_dots, fit.rows, fit.rows - overlap_y);
  };

  bool turn = false;
  if (Fits(upright_fit, picture)) {
    turn = false;
  } else if (Fits(turned_fit, picture)) {
    turn = true;
  } else if (request.spread == Spread::OnePage) {
    // On equal scales the sheet stays upright.
    turn = ScaleToFit(turned, picture, margin) > ScaleToFit(upright, picture, margin);
  } else {
    const int upright_sheets = sheets_for(upright_fit);
    const int turned_sheets = sheets_for(turned_fit);
    // An orientation that cannot be tiled loses to one that can; on equal counts the sheet stays
    // upright.
    turn = turned_sheets > 0 && (upright_sheets == 0 || turned_sheets < upright_sheets);
  }
  const Orientation& sheet = turn ? turned : upright;
  const Fit& fit = turn ? turned_fit : upright_fit;

  SheetLayout layout;
  layout.sheet_width_pt = sheet.width_pt;
  layout.sheet_height_pt = sheet.height_pt;
  const double width = picture.width_dots * picture.dot_width_pt;
  const double height = picture.height_dots * picture.dot_height_pt;
  const PixelRect whole{0, 0, picture.width_dots, picture.height_dots};

  if (Fits(fit, picture)) {
    layout.sheets.push_back(
        Sheet{fit.origin_x, fit.origin_y, fit.origin_x, fit.origin_y, width, height, whole, {}});
    // Tiles asked for but not needed still get crop marks around the single picture.
    if (request.spread == Spread::Tiles)
      layout.sheets.back().marks = CornerMarks(layout.sheets.back(), margin);
    return layout;
  }
  if (request.spread == Spread::OnePage) {
    layout.scale = ScaleToFit(sheet, picture, margin);
    // Scaled dots no longer match the dot grid, so the corner goes on the margin itself.
    layout.sheets.push_back(Sheet{
        margin, margin, margin, margin, width * layout.scale, height * layout.scale, whole, {}});
    return layout;
  }

  // The choice above prefers an orientation that can be tiled, so 0 here means neither can.
  if (sheets_for(fit) == 0) return std::nullopt;
  const int step_x = fit.columns - overlap_x;
  const int step_y = fit.rows - overlap_y;
  layout.across = TilesFor(picture.width_dots, fit.columns, step_x);
  layout.down = TilesFor(picture.height_dots, fit.rows, step_y);
  // Multiplied in 64 bits. Past the limit the caller still gets `across` and `down`, which tell
  // how many sheets it would take.
  if (static_cast<std::int64_t>(layout.across) * layout.down > MaxSheets) return layout;
  for (int j = 0; j < layout.down; ++j) {
    for (int i = 0; i < layout.across; ++i) {
      const int first_x = i * step_x;
      const int first_y = j * step_y;
      Sheet tile;
      // The whole picture is moved left and up until the tile's first dot lies on the window's
      // corner: with a step of 80 dots of 0.5 point, each column moves it 40 points further.
      tile.x_pt = fit.origin_x - first_x * picture.dot_width_pt;
      tile.y_pt = fit.origin_y - first_y * picture.dot_height_pt;
      tile.window_x_pt = fit.origin_x;
      tile.window_y_pt = fit.origin_y;
      // The last column and row show only what is left: of 250 dots, a tile starting at 160 shows
      // 90, and its window and marks shrink with it.
      tile.part = {first_x, first_y, std::min(fit.columns, picture.width_dots - first_x),
                   std::min(fit.rows, picture.height_dots - first_y)};
      tile.window_width_pt = tile.part.width * picture.dot_width_pt;
      tile.window_height_pt = tile.part.height * picture.dot_height_pt;
      tile.marks = CornerMarks(tile, margin);
      layout.sheets.push_back(std::move(tile));
    }
  }
  return layout;
}

}  // namespace tools::pages
