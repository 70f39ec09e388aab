#include "editor/program/state_reset.h"

#include <algorithm>
#include <string_view>

#include "editor/editor.h"
#include "editor/files/panel_header_exchange.h"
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

constexpr std::size_t PanelNameUsedChars = 24;
constexpr std::string_view PanelNamePrompt = "MIK2D: [SETAS]-Escolhe funcao.";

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
  surface::LoadScreen(editor);
  surface::DrawCursor(editor);
  navigation::ShowMixingIndicator(editor);
  navigation::DrawPositionMap(editor);
}

void UpdatePanelNameDisplay(Editor& editor) {
  const std::array<char, files::PanelNameChars>& name = editor.files.panel_name;
  auto used_end = name.begin() + PanelNameUsedChars;
  auto end = std::find_if(name.begin(), used_end, [](char c) { return c == ' ' || c == '\0'; });
  std::string& display = editor.files.panel_name_display;
  display = PanelNamePrompt;
  // A name that fills all 24 characters without an end is not a name.
  if (end == used_end || end == name.begin()) return;
  auto file_name = std::find(std::make_reverse_iterator(end), name.rend(), '\\').base();
  const std::string shown(file_name, end);
  display += "     Painel: ";
  display += shown.substr(0, files::PanelNameDisplayChars);
  display += ' ';
}

}  // namespace editor::program
