// Feeds arbitrary bytes to the text import as the text file MIKTEXTO "Ler Texto" reads (its
// first 24,000 bytes), set into safety blocks one after another as the user marks them, in a
// font whose every glyph is a solid cell. Each block starts blank, as the import erases it, and
// everything set must stay inside it; the read position only moves forward until the text ends.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/font_file_writer.h"
#include "editor/surface/panel_memory.h"
#include "editor/text/alphabet.h"
#include "editor/text/font_area.h"
#include "editor/text/text_setting.h"
#include "fuzz_harness.h"

namespace {

namespace text = editor::text;

constexpr int MaxBlocks = 8;
constexpr int GlyphWidth = 5;
constexpr int GlyphHeight = 7;

// A font of one alphabet in which every code is a solid 5 x 7 cell: any pixel set shows.
std::vector<std::uint8_t> SolidFont() {
  const std::vector<std::uint32_t> columns(data::FontGlyphCount * GlyphWidth,
                                           (1u << GlyphHeight) - 1);
  const data::FontAlphabet alphabet{GlyphWidth, GlyphHeight, columns};
  const data::ColumnBitmap sample{1, GlyphHeight, {1}};
  std::string error;
  const auto file = data::EncodeFontFile({&alphabet, 1}, {&sample, 1}, error);
  if (!file) throw std::runtime_error(error);
  return *file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  editor::Editor& editor = fuzz::FuzzEditor::Get().editor();
  static const std::vector<std::uint8_t> font = SolidFont();
  const std::span<std::uint8_t> font_area = text::FontAreaOf(editor);
  std::copy(font.begin(), font.end(), font_area.begin());
  text::TextState& state = editor.text;
  state.alphabet_count = text::AlphabetCountOf(font[0]);
  state.alphabet = '1';
  state.mx = static_cast<char>('1' + size % 3);
  state.my = static_cast<char>('1' + size / 3 % 3);
  text::SelectAlphabet(state, font_area);

  const std::span<const std::uint8_t> bytes(data, std::min(size, text::ImportedBytesMax));
  text::ImportState import;
  import.byte_count = bytes.size();
  const formats::PanelBlocks panel = editor::surface::PanelOf(editor);
  for (int n = 0; n < MaxBlocks; ++n) {
    // Blocks of many sizes, some lower than a line.
    const text::PanelBlock block{40 + 8 * n, 40 + 8 * n + 4 + static_cast<int>(size % 200),
                                 30 + 90 * n, 30 + 90 * n + 1 + static_cast<int>(size / 7 % 80)};
    fuzz::ClearPanel(panel);
    text::Pen pen = text::FirstPen(editor, block);
    const std::size_t position = import.read_position;
    const text::SetOutcome outcome = text::SetTextIntoBlock(editor, import, bytes, block, pen);
    fuzz::Check(fuzz::PanelInkWithin(panel, {block.left, block.right, block.top, block.bottom}));
    if (outcome == text::SetOutcome::TextEnded) {
      fuzz::Check(import.read_position == 0);
      break;
    }
    fuzz::Check(import.read_position >= position && import.read_position <= bytes.size());
  }
  return 0;
}
