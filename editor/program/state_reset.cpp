/*
 * Returns the editor to its default settings and builds the text that shows the panel's name.
 * ResetState overwrites the stored settings first and touches the screen last, so the redraw works
 * from the defaults. It needs a font already in the font area, because the alphabet count is read
 * from there.
 */
#include "editor/program/state_reset.h"

#include <string_view>

#include "editor/editor.h"
#include "editor/files/panel_header_exchange.h"
#include "editor/files/window_title.h"
#include "editor/navigation/indicators.h"
#include "editor/printing/panel_printing.h"
#include "editor/surface/cursor.h"
#include "editor/surface/panel_format.h"
#include "editor/surface/panel_memory.h"
#include "editor/surface/screen_window.h"
#include "editor/symbols/symbols_state.h"
#include "editor/text/alphabet.h"
#include "editor/text/font_area.h"
#include "editor/text/text_cursor.h"
#include "editor/ui/list_window.h"
#include "platform/machine.h"

namespace editor::program {
namespace {

constexpr std::string_view PanelNamePrompt = "MIK2D: [SETAS]-Escolhe funcao.";

// Only these three parts are replaced. The format, window and feedback kept beside them survive,
// so what SetPanelFormat has just set stays in force.
void ResetSurface(surface::SurfaceState& surface) {
  surface.drawing = surface::DrawingState{};
  surface.cursor = surface::CursorState{};
  surface.block = surface::BlockState{};
}

void ResetText(Editor& editor) {
  text::TextState& text = editor.text;
  text.alphabet = '1';
  text.mx = '1';
  text.my = '1';
  text.last_font_name.fill(' ');
  // The loaded font stays in memory although its name is blanked, so the count is taken again from
  // the font's first byte.
  text.alphabet_count = text::AlphabetCountOf(text::FontAreaOf(editor)[0]);
  text::SelectCurrentAlphabet(editor);
}

}  // namespace

void ResetState(Editor& editor) {
  surface::SetPanelFormat(editor, formats::PanelFormat::Columns80);
  ResetSurface(editor.surface);
  editor.key_reader.macro.speed_factor = 1;
  ui::MouseSettings& mouse = editor.key_reader.mouse;
  mouse.in_menu = false;
  mouse.no_vertical = false;
  mouse.no_resync = false;
  editor.files.panel_name = files::BlankPanelName();
  ResetText(editor);
  editor.tools = tools::ToolsState{};
  tools::ResetCutState(editor.cut);
  editor.paths.route.clear();
  ui::ResetListState(editor.list);
  editor.files.parameter_name.fill(' ');
  printing::ResetPrintingState(editor);
  symbols::ResetSymbolsState(editor.symbols);
  // The cursor is drawn by XOR, so it has to follow the screen load: drawn earlier, it would be
  // lost or inverted against old pixels.
  surface::LoadScreen(editor);
  surface::DrawCursor(editor);
  navigation::ShowMixingIndicator(editor);
  navigation::DrawPositionMap(editor);
}

void UpdatePanelNameDisplay(Editor& editor) {
  const std::string_view file_name = files::PanelFileName(editor.files.panel_name);
  std::string& display = editor.files.panel_name_display;
  // Assigning the prompt first drops the previous name, so an empty file name leaves the prompt
  // alone.
  display = PanelNamePrompt;
  if (file_name.empty()) return;
  display += "     Painel: ";
  display += file_name.substr(0, files::PanelNameDisplayChars);
  display += ' ';
}

}  // namespace editor::program
