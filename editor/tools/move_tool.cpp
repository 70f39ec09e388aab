/*
 * Moves or copies a marked block by taking it into the cut buffer, carrying it with the cursor and
 * fixing it. LiftAndPlace runs the whole interaction and reports how it ended; the screen tool
 * needs nothing more, while the panel tool reads the outcome and repeats a placed move in panel
 * memory. The cut buffer is borrowed for the carrying, and each way out puts the earlier contents
 * back.
 */
#include "editor/tools/move_tool.h"

#include <algorithm>
#include <string_view>

#include "editor/editor.h"
#include "editor/key_kinds.h"
#include "editor/navigation/common_keys.h"
#include "editor/navigation/reduced_view.h"
#include "editor/surface/cursor.h"
#include "editor/surface/panel_memory.h"
#include "editor/tools/block_selection.h"
#include "editor/tools/copy_panel_block.h"
#include "editor/tools/cut_drawing.h"
#include "editor/tools/cut_placement.h"
#include "editor/ui/help_pages.h"
#include "editor/ui/help_window.h"
#include "editor/ui/key_reader.h"
#include "editor/ui/status_line.h"

namespace editor::tools {
namespace {

namespace keys = platform::keys;

constexpr std::string_view MovePrompt = "MOVER:  Defina bloco.";
constexpr std::string_view CopyPrompt = "COPIAR: Defina bloco.";
constexpr std::string_view TakePrompt = "MOVER:  [ENTER]-Obter bloco";
// Printing from this column leaves the "MOVER:" of TakePrompt standing on the row.
constexpr std::uint8_t FixColumn = 7;
constexpr std::string_view FixPrompt = " [ENTER]-Fixar    REFLETIR: [F2]-Largura  [F3]-Altura";
// The trailing blanks wipe out the end of "Obter bloco", which is longer than "Fixar".
constexpr std::string_view PanelFixPrompt = " [ENTER]-Fixar       ";

// Phase 2: the preview follows the cursor until Enter fixes it or Esc takes it away.
Placement CarryBlock(Editor& editor) {
  const bool panel_mode = editor.surface.cursor.panel_mode;
  ui::SetCursor(editor, ui::StatusRow, FixColumn);
  ui::Print(editor, panel_mode ? PanelFixPrompt : FixPrompt);
  return PlaceCut(editor, panel_mode ? ui::help_page::PanelMove : ui::help_page::PasteFix);
}

}  // namespace

MoveOutcome LiftAndPlace(Editor& editor, MoveKind kind) {
  editor.key_reader.mouse_key = keys::F9;
  const CutBuffer saved = editor.cut.buffer;
  auto give_back = [&](MoveOutcome outcome) {
    editor.cut.buffer = saved;
    return outcome;
  };

  ui::ClearStatusLine(editor);
  ui::Print(editor, kind == MoveKind::Move ? MovePrompt : CopyPrompt);
  if (SelectBlock(editor) == BlockResult::Abandoned) return give_back({});

  surface::CursorState& cursor = editor.surface.cursor;
  const surface::ScreenPoint anchor = editor.surface.block.anchor;
  MoveOutcome outcome;
  // Either corner may be the anchor: anchor (40,30) with the cursor at (10,50) gives left 10,
  // right 40, top 30, bottom 50.
  outcome.source = {std::min(anchor.x, cursor.target.x), std::max(anchor.x, cursor.target.x),
                    std::min(anchor.y, cursor.target.y), std::max(anchor.y, cursor.target.y)};
  // The cursor comes off first, or it would be captured with the block. Capture and clearing
  // receive only the editor, so the cursor target must not move until both are done.
  surface::DrawCursor(editor);
  CaptureCut(editor);
  if (kind == MoveKind::Move) ClearScreenBlock(editor);
  cursor.target = {static_cast<std::int16_t>(outcome.source.left),
                   static_cast<std::int16_t>(outcome.source.top)};
  cursor.drawn = cursor.target;
  surface::DrawCursor(editor);

  for (;;) {
    ui::ClearStatusLine(editor);
    ui::Print(editor, TakePrompt);
    for (;;) {
      const platform::KeyWord key = ui::ReadKey(editor, ui::KeyMode::Normal);
      if (IsEsc(key)) {
        outcome.result = MoveResult::AbandonedAfterLifting;
        return give_back(outcome);
      }
      if (IsEnter(key)) break;
      if (key == keys::F1) {
        ui::ShowHelp(editor, cursor.panel_mode ? ui::help_page::PanelMove : ui::help_page::Move);
      } else if (IsPlus(key) || IsExtended(key)) {
        navigation::CommonKeys(editor, key);
      }
    }
    // A withdrawn preview leads back to the take prompt with the block still in the cut buffer, so
    // Enter can take it again.
    if (CarryBlock(editor) == Placement::Fixed) {
      outcome.result = MoveResult::Placed;
      outcome.destination = cursor.target;
      return give_back(outcome);
    }
  }
}

void ScreenMoveTool(Editor& editor) { LiftAndPlace(editor, MoveKind::Move); }

void PanelMoveTool(Editor& editor) {
  for (;;) {
    editor.surface.cursor.mixing = 'S';
    const MoveOutcome outcome = LiftAndPlace(editor, MoveKind::Move);
    switch (outcome.result) {
      case MoveResult::AbandonedBeforeLifting:
        return;
      case MoveResult::AbandonedAfterLifting:
        // The panel has not been changed for this block yet, so redrawing the view from it undoes
        // the lifting.
        navigation::DrawReducedView(editor);
        surface::DrawCursor(editor);
        return;
      case MoveResult::Placed: {
        const formats::PanelBlocks panel = surface::PanelOf(editor);
        const std::size_t row_bytes = editor.surface.format.row_bytes;
        const PanelBlockMove move = ConvertReducedBlock(
            outcome.source.left, outcome.source.right, outcome.source.top, outcome.source.bottom,
            outcome.destination.x, outcome.destination.y, editor.surface.format.reduced_view_left, row_bytes);
        // Copy before clearing, since clearing destroys the source; sparing the covered part keeps
        // the new pixels where destination and source overlap.
        PanelBlockCopy(panel, row_bytes, move);
        ClearPanelSource(panel, row_bytes, move, SourceClearing::UncoveredPart);
        break;
      }
    }
  }
}

}  // namespace editor::tools
