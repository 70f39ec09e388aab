#include "editor/text/text_setting.h"

#include <algorithm>

#include "editor/editor.h"
#include "editor/text/escape_sequences.h"
#include "editor/text/glyph_drawing.h"
#include "platform/keyboard.h"
#include "platform/machine.h"

namespace editor::text {
namespace {

constexpr std::uint8_t Backspace = 0x08;
constexpr std::uint8_t LineFeed = 0x0A;
constexpr std::uint8_t CarriageReturn = 0x0D;
constexpr std::uint8_t CtrlZ = 0x1A;
constexpr std::uint8_t Escape = 0x1B;
constexpr int FirstBaselineGap = 2;

bool IsPageBreak(std::span<const std::uint8_t> text, std::size_t at) {
  return text[at] == '&' && at + 1 < text.size() && (text[at + 1] == 'P' || text[at + 1] == 'p');
}

}  // namespace

Pen FirstPen(const Editor& editor, const PanelBlock& block) {
  const TextState& state = editor.text;
  return {block.left, block.top + (state.glyph_height + FirstBaselineGap) * (state.my - '0')};
}

SetOutcome SetTextIntoBlock(Editor& editor, ImportState& import, std::span<const std::uint8_t> text,
                            const PanelBlock& block, Pen& pen) {
  const int cell_width = editor.text.cell_width;
  std::size_t& at = import.read_position;
  while (at < text.size()) {
    const std::uint8_t byte = text[at];
    if (byte == CtrlZ) break;
    const bool sets_character = byte >= 0x20 && !IsPageBreak(text, at);
    // A block lower than its first line has no room for a character: the next block takes it.
    if (sets_character && pen.baseline > block.bottom) return SetOutcome::BlockFull;
    if (byte >= 0x20 && byte <= 0x7E) {
      if (IsPageBreak(text, at)) {
        at += 2;
        return SetOutcome::BlockFull;
      }
      // Lines are not wrapped: what passes the right edge is dropped.
      if (pen.x + cell_width <= block.right) {
        DrawGlyphOnPanel(editor, byte, pen.x, pen.baseline);
        pen.x += cell_width;
      }
    } else if (byte > 0x7E) {
      if (pen.x + cell_width <= block.right)
        DrawComposedCharacter(editor, byte, pen.x, pen.baseline);
    } else if (byte == CarriageReturn) {
      pen.x = block.left;
    } else if (byte == LineFeed) {
      // A long text asks for no key while it is set: a termination request is answered here.
      editor.machine.keyboard().AnswerTermination();
      pen.baseline += editor.text.line_pitch;
      // The line feed is taken again in the next block, one line below its first baseline.
      if (pen.baseline > block.bottom) return SetOutcome::BlockFull;
    } else if (byte == Backspace) {
      // As a printer's carriage at its left margin, the pen stops at the block's left edge.
      pen.x = std::max(block.left, pen.x - cell_width);
    } else if (byte == Escape) {
      const std::size_t command = at + 1;
      const std::size_t skipped =
          command < text.size() ? 1 + static_cast<std::size_t>(EscapeParameterBytes(text[command]))
                                : 0;
      at = std::min(text.size() - 1, at + skipped);
    }
    ++at;
  }
  at = 0;
  return SetOutcome::TextEnded;
}

}  // namespace editor::text
