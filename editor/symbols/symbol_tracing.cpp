/*
 * Asks for a symbol name or pattern on the status line, then draws what it names once in natural
 * size, or into box after box while SymbolBoxLoop returns Ready. The steps share editor.symbols:
 * AskTracingName leaves the pattern in tracing_name, and fit_mode is read again for each box, so a
 * mode changed inside the box loop applies from that box on. Panel tracing borrows the cursor
 * target, block anchor and plot target during a draw and puts them back afterwards.
 */
#include "editor/symbols/symbol_tracing.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "editor/editor.h"
#include "editor/surface/cursor.h"
#include "editor/symbols/panel_rectangle.h"
#include "editor/symbols/symbol_box_loop.h"
#include "editor/symbols/symbol_commands.h"
#include "editor/symbols/symbol_drawing.h"
#include "editor/tools/styled_line.h"
#include "editor/ui/field_editor.h"
#include "editor/ui/list_window.h"
#include "editor/ui/status_line.h"

namespace editor::symbols {
namespace {

constexpr std::string_view NamePrompt = "TRACAR: Nome do simbolo : ";
constexpr std::string_view TracingKeys = "[F2]Novo [F3]Repete [F4]Apaga [F5]Linha [F6]Modo";
// One past the 26 characters of NamePrompt; a prompt of another length needs another column.
constexpr std::uint8_t NameFieldColumn = 27;
constexpr std::uint8_t NameFieldChars = 12;
constexpr std::int16_t PanelStepX = 20;
constexpr std::int16_t PanelStepY = 10;

// The box loop runs with the fit mode shown and F2 Novo, F5 and F6 on.
class ModeDisplay {
 public:
  explicit ModeDisplay(Editor& editor) : state_(editor.symbols) { state_.mode_display = true; }
  ~ModeDisplay() { state_.mode_display = false; }
  ModeDisplay(const ModeDisplay&) = delete;
  ModeDisplay& operator=(const ModeDisplay&) = delete;

 private:
  SymbolsState& state_;
};

// The list's preview is always proportional while the name is typed.
class ProportionalWhileAsked {
 public:
  explicit ProportionalWhileAsked(SymbolsState& state) : state_(state), saved_(state.fit_mode) {
    state_.fit_mode = FitMode::Proportional;
  }
  ~ProportionalWhileAsked() { state_.fit_mode = saved_; }
  ProportionalWhileAsked(const ProportionalWhileAsked&) = delete;
  ProportionalWhileAsked& operator=(const ProportionalWhileAsked&) = delete;

 private:
  SymbolsState& state_;
  FitMode saved_;
};

// The first DrawCursor takes the cursor's XOR image off and the second puts it back, so the calls
// must stay paired around the drawing.
void DrawTracedSymbols(Editor& editor) {
  surface::DrawCursor(editor);
  DrawSymbols(editor, editor.symbols.tracing_name, editor.symbols.fit_mode);
  surface::DrawCursor(editor);
}

}  // namespace

int AskTracingName(Editor& editor) {
  for (;;) {
    editor.tools.current_style = editor.tools.general_style;
    ui::ClearStatusLine(editor);
    ui::Print(editor, NamePrompt);
    ui::FieldRequest request;
    request.column = NameFieldColumn;
    request.length = NameFieldChars;
    request.kind = ui::FieldKind::FileName;
    request.list = ui::FieldList::Symbols;
    ui::FieldResult entry;
    {
      // Both guards end with this block, so fit_mode is the command's own again before anything is
      // traced.
      const ProportionalWhileAsked proportional(editor.symbols);
      const ui::ListPreview preview(editor);
      entry = ui::EditField(editor, request);
    }
    if (!entry.accepted) return 1;
    std::string& text = entry.text;
    // A blank ends a name in FindSymbol and records open with "__", so neither character can be
    // part of a name.
    if (text.find_first_of(" _") != std::string::npos) continue;
    std::ranges::transform(text, text.begin(), [](char c) {
      return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    // Reached after the checks, so Esc or a refused text leaves the previous name in place.
    editor.symbols.tracing_name = text;
    return 0;
  }
}

void ShowTracingKeys(Editor& editor) {
  ui::ClearStatusLine(editor);
  ui::Print(editor, TracingKeys);
}

void TraceSymbolsCommand(Editor& editor, FitMode mode) {
  tools::DropArrowStyle(editor);
  editor.symbols.fit_mode = mode;
  if (RefuseEmptyLibrary(editor)) return;
  if (AskTracingName(editor) != 0) return;
  if (mode == FitMode::Natural) {
    DrawTracedSymbols(editor);
    return;
  }
  ShowTracingKeys(editor);
  const ModeDisplay display(editor);
  while (SymbolBoxLoop(editor) == BoxResult::Ready) DrawTracedSymbols(editor);
}

void TraceSymbolsOnPanelCommand(Editor& editor) {
  tools::DropArrowStyle(editor);
  editor.symbols.fit_mode = editor.symbols.remembered_fit_mode;
  if (RefuseEmptyLibrary(editor)) return;
  // Boxes on the reduced view stand for four times their size, so one step of 20 x 10 spans 80 x
  // 40 in the panel.
  editor.surface.cursor.step_x = PanelStepX;
  editor.surface.cursor.step_y = PanelStepY;
  if (AskTracingName(editor) != 0) return;
  ShowTracingKeys(editor);
  const ModeDisplay display(editor);
  while (SymbolBoxLoop(editor) == BoxResult::Ready) {
    const PanelBox box = PanelBoxOfBlock(editor);
    if (box.x1 == box.x2 || box.y1 == box.y2) continue;
    surface::DrawCursor(editor);
    surface::CursorState& cursor = editor.surface.cursor;
    surface::ScreenPoint& anchor = editor.surface.block.anchor;
    // DrawSymbols works from the cursor target and the block anchor, so the panel box is lent to
    // them; anchor is a reference, hence the copies.
    const surface::ScreenPoint saved_target = cursor.target;
    const surface::ScreenPoint saved_anchor = anchor;
    cursor.target = {static_cast<std::int16_t>(box.x1), static_cast<std::int16_t>(box.y1)};
    anchor = {static_cast<std::int16_t>(box.x2), static_cast<std::int16_t>(box.y2)};
    editor.surface.drawing.target = surface::PlotTarget::Panel;
    DrawSymbols(editor, editor.symbols.tracing_name, editor.symbols.fit_mode);
    // Plotting returns to the screen, and the target to its old place, before DrawCursor puts the
    // cursor's image back.
    editor.surface.drawing.target = surface::PlotTarget::Screen;
    cursor.target = saved_target;
    cursor.drawn = saved_target;
    anchor = saved_anchor;
    surface::DrawCursor(editor);
  }
}

}  // namespace editor::symbols
