/*
 * Lets the user mark a box by two corners, for symbol tracing or for the panel rectangle, and
 * reports whether there is one. FirstCorner serves the command keys while offering the last box's
 * size at the cursor; it ends in a repeat, an abandon, or a move on to SecondCorner, which fixes
 * the anchor and follows the cursor until Enter or Esc. An outline is drawn once to show it and
 * again to remove it, so a new path through either loop must keep these calls paired. The box is
 * handed over in the block's anchor corner and the cursor target.
 */
#include "editor/symbols/symbol_box_loop.h"

#include <cstdlib>
#include <string_view>

#include "editor/editor.h"
#include "editor/history/undo_keys.h"
#include "editor/key_kinds.h"
#include "editor/navigation/common_keys.h"
#include "editor/surface/cursor.h"
#include "editor/symbols/panel_rectangle.h"
#include "editor/symbols/symbol_tracing.h"
#include "editor/tools/block_selection.h"
#include "editor/tools/panel_erase_tool.h"
#include "editor/ui/help_pages.h"
#include "editor/ui/help_window.h"
#include "editor/ui/key_reader.h"
#include "editor/ui/status_line.h"
#include "editor/ui/style_menus.h"

namespace editor::symbols {
namespace {

namespace keys = platform::keys;

constexpr std::uint8_t ModeColumn = 53;
constexpr std::uint8_t SecondaryColumn = 61;
constexpr std::string_view FirstCornerPrompt = "[ENTER]-Inicio";
constexpr std::string_view SecondaryBlank = "              ";

// Both loops test this after their own keys, so that a function key they serve themselves is not
// passed to CommonKeys first.
bool IsCommon(platform::KeyWord key) {
  return platform::KeyChar(key) == '+' || platform::KeyChar(key) == 0;
}

void PrintAt(Editor& editor, std::uint8_t column, std::string_view text) {
  ui::SetCursor(editor, ui::StatusRow, column);
  ui::Print(editor, text);
}

int HelpPage(const Editor& editor) {
  return editor.symbols.panel_rectangle ? ui::help_page::PanelRectangle
                                        : ui::help_page::SymbolTracing;
}

// Repeated on each turn of FirstCorner and after the help page in SecondCorner, so the outline
// drawn next has these gaps whatever ran in between.
void DottedGaps(Editor& editor) {
  editor.surface.block.horizontal_gap = 2;
  editor.surface.block.vertical_gap = 1;
}

// The last box's size placed at the cursor, when there is one and it ends inside the clip
// window: the anchor corner goes to its far corner.
bool PlaceRepeatBox(Editor& editor) {
  const SymbolsState& state = editor.symbols;
  // Only a size of 0 by 0 means that there is nothing to repeat; a flat box, say 40 by 0, is still
  // offered.
  if (state.last_box_width == 0 && state.last_box_height == 0) return false;
  const surface::ScreenPoint target = editor.surface.cursor.target;
  const int right = target.x + state.last_box_width;
  const int bottom = target.y + state.last_box_height;
  const surface::ClipWindow& clip = editor.surface.drawing.clip;
  // The box extends right and down from the target, so only these two edges need the test. With
  // x_max 319, a target at x 300 and a width of 40 give 340, and no box is offered.
  if (right > clip.x_max || bottom > clip.y_max) return false;
  editor.surface.block.anchor = {static_cast<std::int16_t>(right),
                                 static_cast<std::int16_t>(bottom)};
  return true;
}

void RememberBoxSize(Editor& editor) {
  const surface::ScreenPoint a = editor.surface.block.anchor;
  const surface::ScreenPoint c = editor.surface.cursor.target;
  // The direction is dropped: a box marked leftwards or upwards from its first corner is still
  // repeated to the right and down.
  editor.symbols.last_box_width = static_cast<std::uint16_t>(std::abs(c.x - a.x));
  editor.symbols.last_box_height = static_cast<std::uint16_t>(std::abs(c.y - a.y));
}

void EraseRepeatBox(Editor& editor) {
  if (editor.surface.cursor.panel_mode) {
    tools::ErasePanelBlock(editor);
    return;
  }
  // On the screen the cursor is taken off around the clearing; otherwise its second XOR drawing
  // would leave marks in the blanked area.
  surface::DrawCursor(editor);
  tools::ClearScreenBlock(editor);
  surface::DrawCursor(editor);
}

enum class FirstStep : std::uint8_t { SecondCorner, Repeat, Abandon };

FirstStep FirstCorner(Editor& editor) {
  SymbolsState& state = editor.symbols;
  for (;;) {
    if (state.mode_display) {
      PrintAt(editor, ModeColumn, state.fit_mode == FitMode::Elastic ? "[EL]" : "[PR]");
    }
    PrintAt(editor, SecondaryColumn, FirstCornerPrompt);
    DottedGaps(editor);
    // Between two boxes, before the repeat box's outline goes on the screen.
    history::NoteChange(editor);
    const bool repeat = PlaceRepeatBox(editor);
    if (repeat) tools::DrawBlockOutline(editor);
    editor.key_reader.mouse_key = keys::F3;
    const platform::KeyWord key = ui::ReadKey(editor, ui::KeyMode::Flush);
    // The outline must go before the key is acted on, because a key may move the cursor and the
    // outline could then no longer be drawn over itself. The same flag guards both calls, which
    // keeps them paired.
    if (repeat) tools::DrawBlockOutline(editor);
    if (history::ServeUndoKey(editor, key)) continue;
    if (IsEnter(key)) return FirstStep::SecondCorner;
    if (IsEsc(key)) return FirstStep::Abandon;
    const bool tracing = !state.panel_rectangle;
    if (key == keys::F2) {
      if (!tracing) {
        NextFrameThickness(editor);
      } else {
        // Giving up the name field abandons the whole box loop, not just the change of symbol.
        if (AskTracingName(editor) != 0) return FirstStep::Abandon;
        ShowTracingKeys(editor);
      }
    } else if (key == keys::F3) {
      if (repeat) {
        // PlaceRepeatBox has already set the anchor, so the box is complete and the second corner
        // is skipped. Without an offered box F3 does nothing.
        RememberBoxSize(editor);
        PrintAt(editor, SecondaryColumn, SecondaryBlank);
        editor.files.drawing_modified = true;
        return FirstStep::Repeat;
      }
    } else if (key == keys::F4) {
      if (repeat) EraseRepeatBox(editor);
    } else if ((key == keys::F5 || key == keys::F6) && !tracing) {
      // For the rectangle F5 and F6 are passed on as '+', so tracing's style and mode menus do not
      // open.
      navigation::CommonKeys(editor, platform::MakeKey(0, '+'));
    } else if (key == keys::F5) {
      if (const std::optional<std::uint8_t> style =
              ui::ChooseLineStyle(editor, ui::LineStyles::WithoutArrows)) {
        editor.tools.current_style = *style;
      }
      // Runs even when the menu is left without a choice; the general style then takes the current
      // one. The fit mode below is treated alike.
      editor.tools.general_style = editor.tools.current_style;
    } else if (key == keys::F6) {
      if (const std::optional<std::uint8_t> mode = ui::ChooseTracingMode(editor)) {
        state.fit_mode = static_cast<FitMode>(*mode);
      }
      state.remembered_fit_mode = state.fit_mode;
    } else if (key == keys::F1) {
      ui::ShowHelp(editor, HelpPage(editor));
    } else if (IsCommon(key)) {
      navigation::CommonKeys(editor, key);
    }
  }
}

void EndSecondCorner(Editor& editor) {
  PrintAt(editor, SecondaryColumn, SecondaryBlank);
  editor.surface.cursor.block_in_progress = false;
  editor.key_reader.mouse.no_resync = false;
}

// SelectBlock's second phase, with the help page of tracing or of the rectangle.
bool SecondCorner(Editor& editor) {
  surface::BlockState& block = editor.surface.block;
  // The first corner stays fixed here while the cursor target goes on moving as the opposite one.
  block.anchor = editor.surface.cursor.target;
  DottedGaps(editor);
  PrintAt(editor, SecondaryColumn, SecondaryBlank);
  tools::ShowBlockSize(editor);
  editor.surface.cursor.block_in_progress = true;
  tools::DrawBlockOutline(editor);
  // Raised only by F1 and dropped after one read, so just the read that follows the help page uses
  // Normal mode.
  bool next_read_normal = false;
  for (;;) {
    editor.key_reader.mouse.no_resync = true;
    editor.key_reader.mouse_key = keys::Tab;
    const platform::KeyWord key =
        ui::ReadKey(editor, next_read_normal ? ui::KeyMode::Normal : ui::KeyMode::Flush);
    next_read_normal = false;
    tools::DrawBlockOutline(editor);
    if (IsEsc(key)) {
      EndSecondCorner(editor);
      return false;
    }
    if (IsEnter(key)) {
      RememberBoxSize(editor);
      EndSecondCorner(editor);
      editor.files.drawing_modified = true;
      return true;
    }
    if (IsTab(key)) {
      tools::SwapBlockCorner(editor);
    } else if (key == keys::F1) {
      // The anchor and the gaps are put back after the help page, so that the outline redrawn
      // below spans the same box as before.
      const surface::ScreenPoint anchor = block.anchor;
      ui::ShowHelp(editor, HelpPage(editor));
      block.anchor = anchor;
      DottedGaps(editor);
      next_read_normal = true;
    } else if (key == keys::F9) {
      // No paging while a box is open.
    } else if (key == keys::AltF9) {
      // Here the outline is put back before the key is served, so it is on the screen meanwhile;
      // continue then skips the drawing at the end of the loop, which would remove it.
      tools::DrawBlockOutline(editor);
      navigation::CommonKeys(editor, key);
      continue;
    } else if (IsCommon(key)) {
      navigation::CommonKeys(editor, key);
      // Drawn again from the moved cursor, followed by the new size; continue avoids a second
      // drawing that would cancel this one.
      tools::DrawBlockOutline(editor);
      tools::ShowBlockSize(editor);
      continue;
    }
    tools::DrawBlockOutline(editor);
  }
}

}  // namespace

BoxResult SymbolBoxLoop(Editor& editor) {
  switch (FirstCorner(editor)) {
    case FirstStep::Repeat:
      return BoxResult::Ready;
    case FirstStep::Abandon:
      return BoxResult::Abandoned;
    case FirstStep::SecondCorner:
      break;
  }
  return SecondCorner(editor) ? BoxResult::Ready : BoxResult::Abandoned;
}

}  // namespace editor::symbols
