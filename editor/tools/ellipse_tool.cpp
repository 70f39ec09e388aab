#include "editor/tools/ellipse_tool.h"

#include <string_view>

#include "editor/editor.h"
#include "editor/shell/help_pages.h"
#include "editor/shell/help_window.h"
#include "editor/shell/key_reader.h"
#include "editor/shell/status_line.h"
#include "editor/surface/common_keys.h"
#include "editor/surface/cursor.h"
#include "editor/tools/block_selection.h"
#include "editor/tools/ellipse.h"

namespace editor::tools {
namespace {

namespace keys = platform::keys;

constexpr std::string_view Prompt = "CIRCULO:  Defina bloco ";
constexpr std::uint8_t SecondaryColumn = 61;
constexpr std::string_view FirstCornerPrompt = "[ENTER]-Inicio";
constexpr std::string_view SecondaryBlank = "              ";

bool IsEsc(platform::KeyWord key) { return platform::KeyChar(key) == 0x1B; }
bool IsEnter(platform::KeyWord key) { return platform::KeyChar(key) == 0x0D; }
bool IsExtended(platform::KeyWord key) { return platform::KeyChar(key) == 0; }
bool IsPlus(platform::KeyWord key) { return platform::KeyChar(key) == '+'; }
bool IsTab(platform::KeyWord key) { return platform::KeyChar(key) == 0x09; }

void PrintSecondary(Editor& editor, std::string_view text) {
  shell::SetCursor(editor, shell::StatusRow, SecondaryColumn);
  shell::Print(editor, text);
}

// Phase 1, as in block selection: the cursor moves until Enter fixes the anchor (true) or Esc
// abandons (false).
bool FirstCorner(Editor& editor) {
  for (;;) {
    PrintSecondary(editor, FirstCornerPrompt);
    editor.shell.mouse_key = keys::F9;
    platform::KeyWord key = shell::ReadKey(editor, shell::KeyMode::Flush);
    while (key == keys::F1) {
      shell::ShowHelp(editor, shell::help_page::BlockFirstCorner);
      key = shell::ReadKey(editor, shell::KeyMode::Normal);
    }
    if (IsEsc(key)) return false;
    if (IsEnter(key)) {
      editor.tools.block.anchor = editor.surface.cursor.target;
      return true;
    }
    if (IsPlus(key) || IsExtended(key)) surface::CommonKeys(editor, key);
  }
}

void EndSecondCorner(Editor& editor) {
  PrintSecondary(editor, SecondaryBlank);
  editor.surface.cursor.block_in_progress = false;
  editor.key_reader.mouse.no_resync = false;
}

// Phase 2: the XOR ellipse follows the cursor until Enter (true) or Esc (false); on return it
// is gone.
bool SecondCorner(Editor& editor) {
  PrintSecondary(editor, SecondaryBlank);
  ShowBlockSize(editor);
  editor.surface.cursor.block_in_progress = true;
  DrawEllipseInBlock(editor);
  bool next_read_normal = false;
  for (;;) {
    editor.key_reader.mouse.no_resync = true;
    editor.shell.mouse_key = keys::Tab;
    const platform::KeyWord key =
        shell::ReadKey(editor, next_read_normal ? shell::KeyMode::Normal : shell::KeyMode::Flush);
    next_read_normal = false;
    DrawEllipseInBlock(editor);
    if (IsEsc(key)) {
      EndSecondCorner(editor);
      return false;
    }
    if (IsEnter(key)) {
      EndSecondCorner(editor);
      editor.shell.drawing_modified = true;
      return true;
    }
    if (IsTab(key)) {
      SwapBlockCorner(editor);
    } else if (key == keys::F1) {
      const surface::ScreenPoint anchor = editor.tools.block.anchor;
      shell::ShowHelp(editor, shell::help_page::BlockSecondCorner);
      editor.tools.block.anchor = anchor;
      next_read_normal = true;
    } else if (key == keys::F9) {
      // No paging while the block is open.
    } else if (key == keys::AltF9) {
      DrawEllipseInBlock(editor);
      surface::CommonKeys(editor, key);
      continue;
    } else if (IsPlus(key) || IsExtended(key)) {
      surface::CommonKeys(editor, key);
      DrawEllipseInBlock(editor);
      ShowBlockSize(editor);
      continue;
    }
    DrawEllipseInBlock(editor);
  }
}

}  // namespace

void CircleTool(Editor& editor) {
  surface::DrawingState& drawing = editor.surface.drawing;
  for (;;) {
    shell::ClearStatusLine(editor);
    shell::Print(editor, Prompt);
    drawing.plot_mode = surface::PlotMode::Xor;
    if (!FirstCorner(editor) || !SecondCorner(editor)) return;
    surface::DrawCursor(editor);
    drawing.plot_mode =
        editor.surface.cursor.mixing == 'M' ? surface::PlotMode::Xor : surface::PlotMode::Or;
    DrawEllipseInBlock(editor);
    drawing.plot_mode = surface::PlotMode::Xor;
    surface::DrawCursor(editor);
  }
}

}  // namespace editor::tools
