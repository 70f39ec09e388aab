#include "editor/tools/line_tool.h"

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

constexpr std::uint8_t StyleColumn = 37;
constexpr std::string_view StartPrompt = "Linha: [ENTER]-Inicio  [F2]-Estilo";
constexpr std::string_view EndPrompt = "Linha: [ENTER]-Fixa               ";

void PrintStyleText(Editor& editor) {
  ui::SetCursor(editor, ui::StatusRow, StyleColumn);
  ui::Print(editor, ui::menus::Estilo.Item(editor.tools.current_style));
}

// F2 in either line tool: the ESTILO menu; a style chosen becomes the remembered line-tool style
// and the current one, and its name is shown again.
void ChangeLineToolStyle(Editor& editor) {
  if (const std::optional<std::uint8_t> style = ui::ChooseLineStyle(editor, ui::LineStyles::All)) {
    editor.tools.line_tool_style = *style;
    editor.tools.current_style = *style;
  }
  PrintStyleText(editor);
}

// The rubber band is the styled line itself in XOR, drawn with the cursor off, so thickness,
// dashes and arrowheads show while the end moves. Drawing it twice removes it.
void ToggleBand(Editor& editor) {
  surface::DrawCursor(editor);
  DrawStyledLine(editor);
  surface::DrawCursor(editor);
}

enum class LineEnd { Drawn, Abandoned };

// Where the second point is taken: on the screen (TELA) or on the reduced view (PAINEL).
enum class LinePlace { Screen, ReducedView };

// Phase 2: from the anchor at the cursor target, the band follows the cursor until Enter lays
// the line (on the screen) or takes it away for the caller to lay into the panel (on the
// reduced view), or Esc removes it. The reduced view has no paging.
LineEnd SecondPoint(Editor& editor, LinePlace place) {
  const bool on_reduced_view = place == LinePlace::ReducedView;
  ui::SetCursor(editor, ui::StatusRow, 0);
  ui::Print(editor, EndPrompt);
  surface::CursorState& cursor = editor.surface.cursor;
  cursor.block_in_progress = true;
  editor.surface.block.anchor = cursor.target;
  for (;;) {
    const platform::KeyWord key = ui::ReadKey(editor, ui::KeyMode::Flush);
    if (IsEsc(key)) {
      ToggleBand(editor);
      cursor.block_in_progress = false;
      return LineEnd::Abandoned;
    }
    if (IsEnter(key) && on_reduced_view) {
      ToggleBand(editor);
      editor.files.drawing_modified = true;
      cursor.block_in_progress = false;
      return LineEnd::Drawn;
    }
    if (IsEnter(key)) {
      // The line ORed over its own XOR image: the drawing with the line laid on top.
      surface::DrawCursor(editor);
      editor.surface.drawing.plot_mode = surface::PlotMode::Or;
      DrawStyledLine(editor);
      editor.surface.drawing.plot_mode = surface::PlotMode::Xor;
      surface::DrawCursor(editor);
      editor.files.drawing_modified = true;
      cursor.block_in_progress = false;
      return LineEnd::Drawn;
    }
    if (IsPlus(key)) {
      navigation::CommonKeys(editor, key);
      continue;
    }
    if (!IsExtended(key) || key == keys::F8) continue;
    if (on_reduced_view) {
      // The help window puts back the screen under it, band included.
      if (key == keys::F1) {
        ui::ShowHelp(editor, ui::help_page::PanelLine);
      } else if (key != keys::F9 && key != keys::AltF9) {
        ToggleBand(editor);
        navigation::CommonKeys(editor, key);
        ToggleBand(editor);
      }
      continue;
    }

    ToggleBand(editor);
    if (key == keys::F1) {
      const surface::ScreenPoint anchor = editor.surface.block.anchor;
      ui::ShowHelp(editor, ui::help_page::ScreenLineSecondPhase);
      editor.surface.block.anchor = anchor;
      ToggleBand(editor);
    } else if (key == keys::F9) {
      ToggleBand(editor);  // no paging while the line is open
    } else if (key == keys::AltF9) {
      ToggleBand(editor);
      navigation::CommonKeys(editor, key);
    } else {
      navigation::CommonKeys(editor, key);
      ToggleBand(editor);
    }
  }
}

// The line just fixed on the reduced view, laid ORed into the panel: each view pixel stands
// for four panel pixels from the view's left edge.
void LayLineIntoPanel(Editor& editor) {
  surface::CursorState& cursor = editor.surface.cursor;
  surface::ScreenPoint& anchor = editor.surface.block.anchor;
  const surface::ScreenPoint screen_end = cursor.target;
  const int left = editor.surface.format.reduced_view_left;
  auto to_panel = [left](surface::ScreenPoint point) {
    return surface::ScreenPoint{static_cast<std::int16_t>((point.x - left) * 4),
                                static_cast<std::int16_t>(point.y * 4)};
  };
  surface::DrawCursor(editor);
  anchor = to_panel(anchor);
  cursor.target = to_panel(screen_end);
  surface::DrawingState& drawing = editor.surface.drawing;
  drawing.target = surface::PlotTarget::Panel;
  drawing.plot_mode = surface::PlotMode::Or;
  DrawStyledLine(editor);
  drawing.plot_mode = surface::PlotMode::Xor;
  drawing.target = surface::PlotTarget::Screen;
  cursor.target = screen_end;
  surface::DrawCursor(editor);
}

}  // namespace

void PanelLineTool(Editor& editor) {
  ToolsState& tools = editor.tools;
  editor.surface.cursor.step_x = 20;
  editor.surface.cursor.step_y = 10;
  for (;;) {
    tools.current_style = tools.line_tool_style;
    ui::ClearStatusLine(editor);
    ui::Print(editor, StartPrompt);
    PrintStyleText(editor);
    editor.key_reader.mouse_key = keys::F2;
    for (;;) {
      const platform::KeyWord key = history::ReadKeyBetweenFigures(editor, ui::KeyMode::Normal);
      if (IsEnter(key)) {
        if (SecondPoint(editor, LinePlace::ReducedView) == LineEnd::Drawn) LayLineIntoPanel(editor);
        break;
      }
      if (IsEsc(key)) return;
      if (key == keys::F2) {
        ChangeLineToolStyle(editor);
      } else if (key == keys::F1) {
        ui::ShowHelp(editor, ui::help_page::PanelLine);
      } else if (key != keys::F9 && key != keys::AltF9 && (IsExtended(key) || IsPlus(key))) {
        navigation::CommonKeys(editor, key);
      }
    }
  }
}

void ScreenLineTool(Editor& editor) {
  ToolsState& tools = editor.tools;
  surface::CursorState& cursor = editor.surface.cursor;
  tools.current_style = tools.line_tool_style;
  const char saved_mixing = cursor.mixing;
  cursor.mixing = 'S';
  navigation::ShowMixingIndicator(editor);
  auto leave = [&] {
    tools.current_style = tools.general_style;
    cursor.mixing = saved_mixing;
    navigation::ShowMixingIndicator(editor);
  };

  for (;;) {
    ui::ClearStatusLine(editor);
    ui::Print(editor, StartPrompt);
    PrintStyleText(editor);
    editor.key_reader.mouse_key = keys::F2;
    for (;;) {
      const platform::KeyWord key = history::ReadKeyBetweenFigures(editor, ui::KeyMode::Normal);
      if (IsEnter(key)) {
        if (SecondPoint(editor, LinePlace::Screen) == LineEnd::Drawn)
          break;  // the prompt again, for the next line
        return leave();
      }
      if (IsEsc(key)) return leave();
      if (key == keys::F2) {
        ChangeLineToolStyle(editor);
      } else if (key == keys::F1) {
        ui::ShowHelp(editor, ui::help_page::ScreenLine);
      } else if (key != keys::F8 && (IsExtended(key) || IsPlus(key))) {
        navigation::CommonKeys(editor, key);
      }
    }
  }
}

}  // namespace editor::tools
