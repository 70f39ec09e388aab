/*
 * Renders glyphs by expanding each set font bit into a block of MX by MY pixels, in OR mode so
 * that overlapping shapes add up. The panel renderer draws the full cell, while the screen
 * renderer draws just the inked extent it is given. Composed characters rely on both the OR mode
 * and the full cell: accent and letter are two panel glyphs drawn at the same x. A guard object
 * restores the caller's plot mode on return.
 */
#include "editor/text/glyph_drawing.h"

#include <algorithm>
#include <string_view>

#include "editor/editor.h"
#include "editor/surface/pixels.h"
#include "editor/text/font_area.h"
#include "editor/tools/panel_plot.h"

namespace editor::text {
namespace {

// Capitals sit at even positions and small letters at odd ones; the composing code tells them
// apart by that.
constexpr std::string_view AccentedLetters = "AaEeIiOoUu";
// Acute (apostrophe), grave, tilde and circumflex, in the accent table's order.
constexpr std::string_view Accents = "'`~^";
// Four accents times ten letters fill indexes 0 to 39.
constexpr std::size_t LastVowelIndex = 39;
constexpr std::size_t CapitalCedillaIndex = 40;
constexpr std::size_t SmallCedillaIndex = 41;
constexpr int CapitalAccentRaise = 2;

// Puts the plot mode back when a renderer is done.
class PlotModeKept {
 public:
  explicit PlotModeKept(Editor& editor)
      : editor_(editor), saved_(editor.surface.drawing.plot_mode) {}
  ~PlotModeKept() { editor_.surface.drawing.plot_mode = saved_; }
  // A copy would restore the mode a second time when it is destroyed, so copying is ruled out.
  PlotModeKept(const PlotModeKept&) = delete;
  PlotModeKept& operator=(const PlotModeKept&) = delete;

 private:
  Editor& editor_;
  surface::PlotMode saved_;
};

}  // namespace

void DrawGlyphOnPanel(Editor& editor, std::uint8_t code, int x, int baseline) {
  PlotModeKept kept(editor);
  const TextState& text = editor.text;
  std::span<const std::uint8_t> font = FontAreaOf(editor);
  // The scale factors are stored as digit characters; '2' becomes 2.
  const int mx = text.mx - '0';
  const int my = text.my - '0';
  for (int column = 0; column < text.glyph_width; ++column) {
    const std::uint32_t word = GlyphColumnWord(text, font, code, column);
    for (int copy = 0; copy < mx; ++copy) {
      const int panel_x = x + column * mx + copy;
      for (int bit = text.glyph_height; bit >= 1; --bit) {
        // The word holds 32 bits, so rows above that are skipped before the shift could become
        // undefined.
        if (bit > 32 || (word >> (bit - 1) & 1) == 0) continue;
        // With my = 2 and baseline 100, bit 1 fills rows 99 and 100 and bit 2 fills rows 97 and
        // 98.
        for (int y = baseline - bit * my + 1; y <= baseline - (bit - 1) * my; ++y) {
          editor.surface.drawing.plot_mode = surface::PlotMode::Or;
          tools::PanelPlot(editor, panel_x, y);
        }
      }
    }
  }
}

void DrawGlyphOnScreen(Editor& editor, std::uint8_t code, GlyphExtent extent, int raise) {
  PlotModeKept kept(editor);
  editor.surface.drawing.plot_mode = surface::PlotMode::Or;
  const TextState& text = editor.text;
  std::span<const std::uint8_t> font = FontAreaOf(editor);
  const int mx = text.mx - '0';
  const int my = text.my - '0';
  const surface::ScreenPoint cursor = editor.surface.cursor.target;
  const int baseline = cursor.y - raise;
  for (int column = extent.first; column < extent.end; ++column) {
    const std::uint32_t word = GlyphColumnWord(text, font, code, column);
    if (word == 0) continue;
    for (int copy = 0; copy < mx; ++copy) {
      // Counting from extent.first drops the blank columns on the glyph's left, so its ink begins
      // exactly at the cursor.
      const int x = cursor.x + (column - extent.first) * mx + copy;
      for (int bit = text.glyph_height; bit >= 1; --bit) {
        if (bit > 32 || (word >> (bit - 1) & 1) == 0) continue;
        for (int y = baseline - bit * my + 1; y <= baseline - (bit - 1) * my; ++y) {
          surface::PlotPixel(editor, x, y);
        }
      }
    }
  }
}

void DrawGlyphOnScreen(Editor& editor, std::uint8_t code) {
  DrawGlyphOnScreen(editor, code, MeasureGlyph(editor, code));
}

GlyphExtent MeasureGlyph(Editor& editor, std::uint8_t code) {
  return MeasureGlyph(editor.text, FontAreaOf(editor), code);
}

void DrawComposedCharacter(Editor& editor, std::uint8_t code, int& x, int baseline) {
  const auto& table = editor.files.accent_table;
  const auto found = std::find(table.begin(), table.end(), code);
  if (found == table.end()) return;
  const auto index = static_cast<std::size_t>(found - table.begin());
  if (index <= LastVowelIndex) {
    // Index 23 gives letter 3, 'e', and accent 23 / 10 = 2, the tilde.
    const std::size_t letter_at = index % AccentedLetters.size();
    const bool capital = letter_at % 2 == 0;
    const auto accent = static_cast<std::uint8_t>(Accents[index / AccentedLetters.size()]);
    // Capitals reach higher, so their accent moves up two rows.
    DrawGlyphOnPanel(editor, accent, x, capital ? baseline - CapitalAccentRaise : baseline);
    DrawGlyphOnPanel(editor, static_cast<std::uint8_t>(AccentedLetters[letter_at]), x, baseline);
    x += editor.text.cell_width;
  } else if (index == CapitalCedillaIndex || index == SmallCedillaIndex) {
    DrawGlyphOnPanel(editor, index == CapitalCedillaIndex ? 'C' : 'c', x, baseline);
    // The cedilla is a comma laid over the letter at the same x.
    DrawGlyphOnPanel(editor, ',', x, baseline);
    x += editor.text.cell_width;
  } else {
    // Indexes 42 to 45 map to the four accents in order; a longer table would run past them.
    const auto accent = static_cast<std::uint8_t>(Accents[index - SmallCedillaIndex - 1]);
    DrawGlyphOnPanel(editor, accent, x, baseline);
  }
}

}  // namespace editor::text
