// Feeds arbitrary bytes to the editor as a font file (.LET), checked and placed in the font
// area as the font loader reads it. Every alphabet the font claims is then selected and used as
// the text tools use it: each glyph measured, and one glyph drawn into the panel at a
// magnification.
// A measure must lie inside the glyph's cell, and a drawn glyph inside its box: W x MX columns
// from the pen rightward, H x MY rows ending at the baseline.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "editor/surface/panel_memory.h"
#include "editor/text/alphabet.h"
#include "editor/text/font_area.h"
#include "editor/text/glyph_drawing.h"
#include "fuzz_harness.h"

namespace {

namespace text = editor::text;

// The pen: far enough right and low that a box of 255 x 3 columns and 255 x 3 rows fits.
constexpr int PenX = 8;
constexpr int Baseline = formats::PanelRows - 1;
constexpr std::size_t DescriptorTable = 512;
constexpr std::size_t DescriptorBytes = 5;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  editor::Editor& editor = fuzz::FuzzEditor::Get().editor();
  text::TextState& state = editor.text;
  const std::span<std::uint8_t> font = text::FontAreaOf(editor);
  // The file cut at the area's end, refused as the loader refuses it, else placed from the
  // area's start; the rest blank, so that no run sees the font of the one before.
  const std::span<const std::uint8_t> file(data, std::min(size, font.size()));
  if (!text::FontIsDrawable(file)) return 0;
  std::fill(font.begin(), font.end(), std::uint8_t{0});
  std::copy(file.begin(), file.end(), font.begin());
  state.alphabet_count = text::AlphabetCountOf(font[0]);

  for (char alphabet = '1'; alphabet <= state.alphabet_count; ++alphabet) {
    // The unused byte 2 of the alphabet's descriptor picks the glyph drawn and the
    // magnifications, so that the fuzzer reaches them all.
    const std::uint8_t pick = font[DescriptorTable + DescriptorBytes * (alphabet - '1') + 2];
    state.alphabet = alphabet;
    state.mx = static_cast<char>('1' + pick % 3);
    state.my = static_cast<char>('1' + pick / 3 % 3);
    text::SelectAlphabet(state, font);
    const int width = state.glyph_width;
    for (int code = text::FirstGlyphCode; code <= text::LastGlyphCode; ++code) {
      const text::GlyphExtent extent = text::MeasureGlyph(editor, static_cast<std::uint8_t>(code));
      fuzz::Check(extent.first >= 0 && extent.first <= extent.end && extent.end <= width &&
                  extent.width == extent.end - extent.first);
    }

    const auto code = static_cast<std::uint8_t>(text::FirstGlyphCode + pick % 95);
    const formats::PanelBlocks panel = editor::surface::PanelOf(editor);
    fuzz::ClearPanel(panel);
    text::DrawGlyphOnPanel(editor, code, PenX, Baseline);
    const int mx = state.mx - '0';
    const int my = state.my - '0';
    fuzz::Check(fuzz::PanelInkWithin(
        panel, {PenX, PenX + width * mx - 1, Baseline - state.glyph_height * my + 1, Baseline}));
  }
  return 0;
}
