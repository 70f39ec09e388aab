#include "editor/tools/line_tool.h"

#include <optional>
#include <string_view>

#include "editor/editor.h"
#include "editor/shell/help_pages.h"
#include "editor/shell/help_window.h"
#include "editor/shell/key_reader.h"
#include "editor/shell/menu_descriptors.h"
#include "editor/shell/menu_tree.h"
#include "editor/shell/status_line.h"
#include "editor/surface/common_keys.h"
#include "editor/surface/cursor.h"
#include "editor/surface/indicators.h"
#include "editor/tools/styled_line.h"

namespace editor::tools {
namespace {

namespace keys = platform::keys;

constexpr std::uint8_t StyleColumn = 37;
constexpr std::string_view StartPrompt = "Linha: [ENTER]-Inicio  [F2]-Estilo";
constexpr std::string_view EndPrompt = "Linha: [ENTER]-Fixa               ";

bool IsEsc(platform::KeyWord key) { return platform::KeyChar(key) == 0x1B; }
bool IsEnter(platform::KeyWord key) { return platform::KeyChar(key) == 0x0D; }
bool IsExtended(platform::KeyWord key) { return platform::KeyChar(key) == 0; }
bool IsPlus(platform::KeyWord key) { return platform::KeyChar(key) == '+'; }

void PrintStyleText(Editor& editor) {
  shell::SetCursor(editor, shell::StatusRow, StyleColumn);
  shell::Print(editor, shell::menus::Estilo.Item(editor.tools.current_style));
}

// The rubber band is the styled line itself in XOR, drawn with the cursor off, so thickness,
// dashes and arrowheads show while the end moves. Drawing it twice removes it.
void ToggleBand(Editor& editor) {
  surface::DrawCursor(editor);
  DrawStyledLine(editor);
  surface::DrawCursor(editor);
}

enum class LineEnd { Drawn, Abandoned };

// Phase 2: from the anchor at the cursor target, the band follows the cursor until Enter lays
// the line or Esc removes it.
LineEnd SecondPoint(Editor& editor) {
  shell::SetCursor(editor, shell::StatusRow, 0);
  shell::Print(editor, EndPrompt);
  surface::CursorState& cursor = editor.surface.cursor;
  cursor.block_in_progress = true;
  editor.tools.block.anchor = cursor.target;
  for (;;) {
    const platform::KeyWord key = shell::ReadKey(editor, shell::KeyMode::Flush);
    if (IsEsc(key)) {
      ToggleBand(editor);
      cursor.block_in_progress = false;
      return LineEnd::Abandoned;
    }
    if (IsEnter(key)) {
      // The line ORed over its own XOR image: the drawing with the line laid on top.
      surface::DrawCursor(editor);
      editor.surface.drawing.plot_mode = surface::PlotMode::Or;
      DrawStyledLine(editor);
      editor.surface.drawing.plot_mode = surface::PlotMode::Xor;
      surface::DrawCursor(editor);
      editor.shell.drawing_modified = true;
      cursor.block_in_progress = false;
      return LineEnd::Drawn;
    }
    if (IsPlus(key)) {
      surface::CommonKeys(editor, key);
      continue;
    }
    if (!IsExtended(key) || key == keys::F8) continue;

    ToggleBand(editor);
    if (key == keys::F1) {
      const surface::ScreenPoint anchor = editor.tools.block.anchor;
      shell::ShowHelp(editor, shell::help_page::ScreenLineSecondPhase);
      editor.tools.block.anchor = anchor;
      ToggleBand(editor);
    } else if (key == keys::F9) {
      ToggleBand(editor);  // no paging while the line is open
    } else if (key == keys::AltF9) {
      ToggleBand(editor);
      surface::CommonKeys(editor, key);
    } else {
      surface::CommonKeys(editor, key);
      ToggleBand(editor);
    }
  }
}

}  // namespace

void ScreenLineTool(Editor& editor) {
  ToolsState& tools = editor.tools;
  surface::CursorState& cursor = editor.surface.cursor;
  tools.current_style = tools.line_tool_style;
  const char saved_mixing = cursor.mixing;
  cursor.mixing = 'S';
  surface::ShowMixingIndicator(editor);
  auto leave = [&] {
    tools.current_style = tools.general_style;
    cursor.mixing = saved_mixing;
    surface::ShowMixingIndicator(editor);
  };

  for (;;) {
    shell::ClearStatusLine(editor);
    shell::Print(editor, StartPrompt);
    PrintStyleText(editor);
    editor.shell.mouse_key = keys::F2;
    for (;;) {
      const platform::KeyWord key = shell::ReadKey(editor, shell::KeyMode::Normal);
      if (IsEnter(key)) {
        if (SecondPoint(editor) == LineEnd::Drawn) break;  // the prompt again, for the next line
        return leave();
      }
      if (IsEsc(key)) return leave();
      if (key == keys::F2) {
        if (const std::optional<std::uint8_t> style = shell::ChooseLineStyle(editor)) {
          tools.line_tool_style = *style;
          tools.current_style = *style;
        }
        PrintStyleText(editor);
      } else if (key == keys::F1) {
        shell::ShowHelp(editor, shell::help_page::ScreenLine);
      } else if (key != keys::F8 && (IsExtended(key) || IsPlus(key))) {
        surface::CommonKeys(editor, key);
      }
    }
  }
}

}  // namespace editor::tools
