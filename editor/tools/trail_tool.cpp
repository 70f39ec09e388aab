/*
 * Runs free-hand drawing as two nested states: an outer loop with the trail off, where the style
 * can be chosen, and an inner one in which cursor moves leave line segments. Movement itself is
 * left to the common key handling; a segment is then drawn between the block anchor, set before
 * each key is read, and the cursor target. The plot mode is shared with the cursor drawing, so it
 * has to be XOR whenever the cursor is toggled.
 */
#include "editor/tools/trail_tool.h"

#include <optional>
#include <string_view>

#include "editor/editor.h"
#include "editor/history/undo_keys.h"
#include "editor/key_kinds.h"
#include "editor/navigation/common_keys.h"
#include "editor/navigation/indicators.h"
#include "editor/surface/cursor.h"
#include "editor/tools/styled_line.h"
#include "editor/ui/help_pages.h"
#include "editor/ui/help_window.h"
#include "editor/ui/key_reader.h"
#include "editor/ui/menu_descriptors.h"
#include "editor/ui/status_line.h"
#include "editor/ui/style_menus.h"

namespace editor::tools {
namespace {

namespace keys = platform::keys;

constexpr std::uint8_t StyleColumn = 45;
constexpr std::string_view InactivePrompt = "RASTRO:  [ENTER]-Ativa rastro  [F2]-Estilo";
constexpr std::string_view ActivePrompt = "RASTRO:  [ESC]-Desativa rastro.";

// The style name comes from current_style, so a new style must be stored there before the prompt
// is printed again.
void PrintPrompt(Editor& editor, std::string_view prompt) {
  ui::ClearStatusLine(editor);
  ui::Print(editor, prompt);
  ui::SetCursor(editor, ui::StatusRow, StyleColumn);
  ui::Print(editor, ui::menus::Estilo.Item(editor.tools.current_style));
}

// The trail switched on, until Esc: each move of the cursor draws the segment from where it
// was (kept as the anchor corner) to where it went, drawn from the new end back, ORed.
void ActiveTrail(Editor& editor) {
  PrintPrompt(editor, ActivePrompt);
  surface::CursorState& cursor = editor.surface.cursor;
  for (;;) {
    // Runs on each pass, so a segment starts where the last move ended.
    editor.surface.block.anchor = cursor.target;
    const platform::KeyWord key = ui::ReadKey(editor, ui::KeyMode::Flush);
    if (IsEsc(key)) {
      editor.files.drawing_modified = true;
      return;
    }
    if (key == keys::F1) {
      ui::ShowHelp(editor, ui::help_page::TrailActive);
      continue;
    }
    if (IsPlus(key)) {
      navigation::CommonKeys(editor, key);
      continue;
    }
    if (!IsExtended(key) || key == keys::F8 || key == keys::F9) continue;
    // A scroll moves the anchor with the drawing, so the segment joins the trail drawn so far.
    cursor.block_in_progress = true;
    navigation::CommonKeys(editor, key);
    cursor.block_in_progress = false;
    // The cursor is XORed on the screen, so it comes off before the ORed segment and goes back
    // after it in XOR mode; otherwise its pixels would mix with the line.
    surface::DrawCursor(editor);
    editor.surface.drawing.plot_mode = surface::PlotMode::Or;
    DrawStyledLine(editor);
    editor.surface.drawing.plot_mode = surface::PlotMode::Xor;
    surface::DrawCursor(editor);
  }
}

}  // namespace

void TrailTool(Editor& editor) {
  // Must come before general_style is copied to current_style, or an arrow style could reach the
  // trail.
  DropArrowStyle(editor);
  ToolsState& tools = editor.tools;
  surface::CursorState& cursor = editor.surface.cursor;
  tools.current_style = tools.general_style;
  const char saved_mixing = cursor.mixing;
  cursor.mixing = 'S';
  navigation::ShowMixingIndicator(editor);

  for (;;) {
    PrintPrompt(editor, InactivePrompt);
    editor.key_reader.mouse_key = keys::F2;
    for (;;) {
      const platform::KeyWord key = history::ReadKeyBetweenFigures(editor, ui::KeyMode::Normal);
      if (IsEnter(key)) {
        ActiveTrail(editor);
        break;
      }
      if (IsEsc(key)) {
        cursor.mixing = saved_mixing;
        navigation::ShowMixingIndicator(editor);
        return;
      }
      if (key == keys::F2) {
        // Leaving the menu without a choice keeps both styles; either way the break reprints the
        // prompt.
        if (const std::optional<std::uint8_t> style =
                ui::ChooseLineStyle(editor, ui::LineStyles::WithoutArrows)) {
          tools.general_style = *style;
          tools.current_style = *style;
        }
        break;
      }
      if (key == keys::F1) {
        ui::ShowHelp(editor, ui::help_page::Trail);
      } else if (key != keys::F8 && (IsExtended(key) || IsPlus(key))) {
        navigation::CommonKeys(editor, key);
      }
    }
  }
}

}  // namespace editor::tools
