/*
 * Draws stored symbols as polylines fitted into a box. DrawSymbols takes the box from the anchor
 * corner and the cursor target, then either hands an exact name to DrawSymbolByName or walks the
 * library twice: once to join the bounding boxes of the matching records, once to draw them with a
 * single transform, which keeps their places relative to each other. Both ways end in
 * DrawSymbolRecord, which borrows the two fields that hold the box as the ends of each line.
 */
#include "editor/symbols/symbol_drawing.h"

#include <algorithm>
#include <cstdlib>

#include "editor/editor.h"
#include "editor/symbols/symbol_library.h"
#include "editor/tools/styled_line.h"
#include "formats/symbol_record.h"

namespace editor::symbols {
namespace {

// The union box starts inverted, so the first matching record sets it.
constexpr formats::SymbolBox EmptyUnion{32020, 10000, 0, 0};

// Widening EmptyUnion by {100, 200, 300, 400} gives exactly that box, so the first record needs no
// special case.
formats::SymbolBox Widen(formats::SymbolBox a, formats::SymbolBox b) {
  return {std::min(a.min_x, b.min_x), std::min(a.min_y, b.min_y), std::max(a.max_x, b.max_x),
          std::max(a.max_y, b.max_y)};
}

surface::ScreenPoint ToScreenPoint(PixelPoint point) {
  return {static_cast<std::int16_t>(point.x), static_cast<std::int16_t>(point.y)};
}

// The box between the anchor corner and the cursor target, in any order.
FitBox BoxOfBlock(const Editor& editor) {
  // Sizes are distances between the corners: x 50 and x 10 give left 10 and width 40.
  const surface::ScreenPoint a = editor.surface.block.anchor;
  const surface::ScreenPoint c = editor.surface.cursor.target;
  return {std::min(a.x, c.x), std::min(a.y, c.y), std::abs(a.x - c.x), std::abs(a.y - c.y)};
}

}  // namespace

void DrawSymbolRecord(Editor& editor, std::span<const std::uint8_t> record,
                      const SymbolTransform& transform) {
  // These are references to the live editor state, hence the copies restored at the end.
  surface::ScreenPoint& anchor = editor.surface.block.anchor;
  surface::ScreenPoint& target = editor.surface.cursor.target;
  const surface::ScreenPoint saved_anchor = anchor;
  const surface::ScreenPoint saved_target = target;
  const std::size_t entries = formats::SymbolEntryCount(record);
  bool pen_down = false;
  for (std::size_t i = 0; i < entries; ++i) {
    const formats::SymbolEntry entry = formats::ReadSymbolEntry(record, i);
    // A separator in either word ends the segment. Points A, B, separator, C, D draw the lines A-B
    // and C-D; a segment of one point draws nothing.
    if (entry.x == formats::SeparatorWord || entry.y == formats::SeparatorWord) {
      pen_down = false;
      continue;
    }
    const surface::ScreenPoint point = ToScreenPoint(TransformPoint(transform, entry.x, entry.y));
    if (pen_down) {
      target = point;
      editor.surface.drawing.plot_mode = surface::PlotMode::Or;
      tools::DrawStyledLine(editor);
      editor.surface.drawing.plot_mode = surface::PlotMode::Xor;
    }
    // The end of this line is the start of the next one.
    anchor = point;
    pen_down = true;
  }
  anchor = saved_anchor;
  target = saved_target;
}

int DrawSymbolByName(Editor& editor, std::string_view name, FitMode mode, FitBox box) {
  const std::span<const std::uint8_t> library = Library(editor);
  const std::optional<std::size_t> offset = FindSymbol(library, name);
  if (!offset) return 1;
  const std::span<const std::uint8_t> record = SymbolRecordAt(library, *offset);
  DrawSymbolRecord(editor, record, FitTransform(formats::ReadSymbolBox(record), mode, box));
  return 0;
}

void DrawSymbols(Editor& editor, std::string_view pattern, FitMode mode) {
  const std::span<const std::uint8_t> library = Library(editor);
  // Returns before cursor.drawn is touched, unlike a pattern that matches nothing.
  if (library.empty()) return;
  const FitBox box = BoxOfBlock(editor);
  if (PatternKindOf(pattern) == PatternKind::Exact) {
    // An exact name is compared as it stands, without the upper-casing done for the other
    // patterns, so it must arrive in upper case. The result is ignored: an unknown name simply
    // draws nothing.
    DrawSymbolByName(editor, pattern, mode, box);
  } else {
    const auto matches = [&](std::size_t offset) {
      return NameMatchesPattern(
          library.subspan(offset + formats::SymbolNameOffset, formats::SymbolNameBytes), pattern);
    };
    formats::SymbolBox extent = EmptyUnion;
    bool any = false;
    for (auto at = NextSymbolRecord(library, std::nullopt); at;
         at = NextSymbolRecord(library, at)) {
      if (!matches(*at)) continue;
      extent = Widen(extent, formats::ReadSymbolBox(SymbolRecordAt(library, *at)));
      any = true;
    }
    // Without a match the extent is still inverted and must not reach FitTransform.
    if (any) {
      const SymbolTransform transform = FitTransform(extent, mode, box);
      for (auto at = NextSymbolRecord(library, std::nullopt); at;
           at = NextSymbolRecord(library, at)) {
        if (matches(*at)) DrawSymbolRecord(editor, SymbolRecordAt(library, *at), transform);
      }
    }
  }
  editor.surface.cursor.drawn = editor.surface.cursor.target;
}

}  // namespace editor::symbols
