/*
 * Lets the user mark a rectangle with two corners, in two key loops run one after the other. The
 * result is not returned but left in shared state: the first corner in `surface.block.anchor`, the
 * opposite one in `surface.cursor.target`, in any order. The second loop keeps a rubber band on
 * the screen by drawing it twice in XOR, so each path through it must leave exactly one band drawn
 * before the next key is read.
 */
#include "editor/tools/block_selection.h"

#include <cstdlib>
#include <string_view>

#include "editor/editor.h"
#include "editor/history/undo_keys.h"
#include "editor/key_kinds.h"
#include "editor/navigation/common_keys.h"
#include "editor/surface/cursor.h"
#include "editor/surface/screen_blocks.h"
#include "editor/tools/print_scales.h"
#include "editor/ui/help_pages.h"
#include "editor/ui/help_window.h"
#include "editor/ui/key_reader.h"
#include "editor/ui/mouse.h"
#include "editor/ui/status_line.h"

namespace editor::tools {
namespace {

namespace keys = platform::keys;

constexpr std::uint8_t SecondaryColumn = 61;
constexpr std::uint8_t MillimetreColumn = 72;
constexpr std::string_view FirstCornerPrompt = "[ENTER]-Inicio";
// Has to cover at least 14 columns: the first prompt fills 61 to 74, and the size readout with its
// "mm" reaches 73.
constexpr std::string_view SecondaryBlank = "              ";
constexpr int PanelPixelsPerReducedPixel = 4;

void PrintSecondary(Editor& editor, std::string_view text) {
  ui::SetCursor(editor, ui::StatusRow, SecondaryColumn);
  ui::Print(editor, text);
}

// Phase 1: the cursor moves until Enter fixes the anchor (true) or Esc abandons (false).
bool FirstCorner(Editor& editor) {
  for (;;) {
    PrintSecondary(editor, FirstCornerPrompt);
    // The second phase leaves Tab here, so the first phase sets its own key before reading.
    editor.key_reader.mouse_key = keys::F9;
    platform::KeyWord key = history::ReadKeyBetweenFigures(editor, ui::KeyMode::Flush);
    // The key after the help window is read as it comes and dispatched without the prompt.
    while (key == keys::F1) {
      ui::ShowHelp(editor, editor.surface.cursor.panel_mode ? ui::help_page::PanelBlockSelection
                                                            : ui::help_page::BlockFirstCorner);
      key = ui::ReadKey(editor, ui::KeyMode::Normal);
    }
    if (IsEsc(key)) return false;
    if (IsEnter(key)) {
      // A copy of the position, so the anchor stays behind when the cursor moves on.
      editor.surface.block.anchor = editor.surface.cursor.target;
      return true;
    }
    if (IsPlus(key) || IsExtended(key)) navigation::CommonKeys(editor, key);
  }
}

// Ends phase 2: the readout goes, the anchor no longer follows the drawing, and the mouse may
// move the pointer again.
void EndSecondCorner(Editor& editor) {
  PrintSecondary(editor, SecondaryBlank);
  editor.surface.cursor.block_in_progress = false;
  editor.key_reader.mouse.no_resync = false;
}

// Phase 2: the rubber band follows the cursor until Enter (true) or Esc (false).
bool SecondCorner(Editor& editor, BandDrawer draw_band) {
  surface::BlockState& block = editor.surface.block;
  block.horizontal_gap = 2;
  block.vertical_gap = 1;
  PrintSecondary(editor, SecondaryBlank);
  ShowBlockSize(editor);
  editor.surface.cursor.block_in_progress = true;
  // Drawn here and after every key, erased after every key, so each erase pairs with a draw.
  draw_band(editor);
  platform::KeyWord key = 0;
  // Set by the help branch to have just the next key read in Normal mode; the reads after it flush
  // again.
  bool next_read_normal = false;
  for (;;) {
    editor.key_reader.mouse.no_resync = true;
    editor.key_reader.mouse_key = keys::Tab;
    key = ui::ReadKey(editor, next_read_normal ? ui::KeyMode::Normal : ui::KeyMode::Flush);
    next_read_normal = false;
    // The band has to go before the key is acted on, while the anchor and the cursor still hold
    // the values it was drawn with. Erased after a move, it would leave the old outline on the
    // screen.
    draw_band(editor);
    if (IsEsc(key)) {
      EndSecondCorner(editor);
      return false;
    }
    if (IsEnter(key)) {
      EndSecondCorner(editor);
      editor.files.drawing_modified = true;
      return true;
    }
    if (IsTab(key)) {
      // Exchanging one coordinate keeps the width and height, so the readout needs no refresh.
      SwapBlockCorner(editor);
    } else if (key == keys::F1) {
      const surface::ScreenPoint anchor = block.anchor;
      ui::ShowHelp(editor, editor.surface.cursor.panel_mode ? ui::help_page::PanelBlockSelection
                                                            : ui::help_page::BlockSecondCorner);
      // The anchor and gaps are shared state, put back so that the band drawn after the help has
      // the same corner and the same dots.
      block.anchor = anchor;
      block.horizontal_gap = 2;
      block.vertical_gap = 1;
      next_read_normal = true;
    } else if (key == keys::F9) {
      // No paging while a block is open; the window still scrolls at the screen's edges.
    } else if (key == keys::AltF9) {
      // This key is handled with the band on the screen: it is drawn again first, and `continue`
      // skips the draw at the end of the loop, which would erase it.
      draw_band(editor);
      navigation::CommonKeys(editor, key);
      continue;
    } else if (IsPlus(key) || IsExtended(key)) {
      // Here the band is off while the key moves the cursor, then drawn at the new place.
      // `continue` again avoids a second draw.
      navigation::CommonKeys(editor, key);
      draw_band(editor);
      ShowBlockSize(editor);
      continue;
    }
    // Restores the band after Tab, help, F9 and keys that mean nothing here.
    draw_band(editor);
  }
}

}  // namespace

BlockResult SelectBlock(Editor& editor, BandDrawer draw_band) {
  if (!FirstCorner(editor)) return BlockResult::Abandoned;
  return SecondCorner(editor, draw_band) ? BlockResult::Confirmed : BlockResult::Abandoned;
}

void DrawBlockOutline(Editor& editor) {
  const surface::BlockState& block = editor.surface.block;
  const surface::ScreenPoint cursor = editor.surface.cursor.target;
  surface::DrawRectangleOutline(editor, block.anchor.x, block.anchor.y, cursor.x, cursor.y,
                                {block.horizontal_gap, block.vertical_gap});
}

void SwapBlockCorner(Editor& editor) {
  surface::CursorState& cursor = editor.surface.cursor;
  surface::ScreenPoint& anchor = editor.surface.block.anchor;
  // Takes the cursor off at its old place; `drawn` must be updated before the second call shows it
  // at the new one.
  surface::DrawCursor(editor);
  // Which coordinate to exchange follows from the corner the cursor is on. With the anchor at
  // (100,100) and the cursor at (200,150), y is exchanged and the cursor goes to (200,100); then
  // x, to (100,100); then y, to (100,150); then x, back to (200,150).
  const bool exchange_y =
      cursor.target.x < anchor.x ? anchor.y >= cursor.target.y : cursor.target.y >= anchor.y;
  if (exchange_y) {
    std::swap(cursor.target.y, anchor.y);
  } else {
    std::swap(cursor.target.x, anchor.x);
  }
  cursor.drawn = cursor.target;
  surface::DrawCursor(editor);
  ui::MoveMouseToCursor(editor);
}

void ShowBlockSize(Editor& editor) {
  if (editor.key_reader.SilentPlayback()) return;
  const surface::ScreenPoint anchor = editor.surface.block.anchor;
  const surface::ScreenPoint cursor = editor.surface.cursor.target;
  // The size is the distance between the corners, not a count of pixels: x 10 and 30 give 20, or
  // 80 in panel mode.
  int width = std::abs(cursor.x - anchor.x);
  int height = std::abs(cursor.y - anchor.y);
  if (editor.surface.cursor.panel_mode) {
    width *= PanelPixelsPerReducedPixel;
    height *= PanelPixelsPerReducedPixel;
  }
  const PrintScales scales =
      ActivePrintScales(editor.files.configurations, editor.files.panel_header);
  PrintSecondary(editor, BlockSizeText(width, height, scales));
  ui::SetCursor(editor, ui::StatusRow, MillimetreColumn);
  ui::Print(editor, "mm");
}

void ClearScreenBlock(Editor& editor) {
  const surface::ScreenPoint anchor = editor.surface.block.anchor;
  const surface::ScreenPoint cursor = editor.surface.cursor.target;
  surface::ClearScreenRectangle(editor, anchor.x, anchor.y, cursor.x, cursor.y);
}

}  // namespace editor::tools
