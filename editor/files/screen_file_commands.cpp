/*
 * Saves video memory to a screen file and loads one back into it. Loading changes the display
 * first; the image's eight status line rows, which lie below the 192 drawing rows, are then copied
 * into panel memory, and the indicator end of the status line is redrawn. Both commands take the
 * name from the editor's entry field and stop if the entry is not accepted.
 */
#include "editor/files/screen_file_commands.h"

#include <algorithm>
#include <string_view>

#include "editor/editor.h"
#include "editor/files/file_name_entry.h"
#include "editor/files/full_names.h"
#include "editor/navigation/indicators.h"
#include "editor/surface/panel_memory.h"
#include "editor/surface/pixels.h"
#include "editor/surface/screen_blocks.h"
#include "editor/ui/field_editor.h"
#include "editor/ui/status_line.h"
#include "editor/ui/whole_file.h"
#include "platform/machine.h"
#include "platform/memory_map.h"

namespace editor::files {
namespace {

constexpr std::string_view ReadPrompt = "Ler tela [u:\\rota\\nome] : ";
constexpr std::string_view WritePrompt = "Gravar tela [u:\\rota\\nome] : ";
constexpr std::string_view ScreenPattern = "*.TEL";
constexpr std::string_view ScreenExtension = ".TEL";
// The editor's screen files carry 116 bytes past the adapter's 16 KB, rounded up to 33 blocks.
constexpr std::size_t WrittenScreenBytes = 16500;
constexpr int StatusFirstRow = surface::DrawingRows;  // 192
// Doubles as the window's height in steps of 24 pixels: 8 * 24 = 192 rows.
constexpr int StatusRows = 8;
constexpr int WindowRowPixels = 24;
constexpr std::size_t WindowColumnBytes = 10;  // 80 pixels

bool AskScreenName(Editor& editor, std::string_view prompt, bool open_list_at_once) {
  ui::FieldRequest request = FileNameField(prompt, ScreenPattern);
  request.open_list_at_once = open_list_at_once;
  return AskFileName(editor, prompt, request, ScreenExtension);
}

std::span<std::uint8_t> AdapterMemory(Editor& editor) {
  return editor.machine.memory().Span({platform::memory_map::VideoSegment, 0},
                                      platform::memory_map::VideoMemoryBytes);
}

// The screen's status line rows into the panel rows just below the window.
void StoreStatusRowsBelowWindow(Editor& editor) {
  const surface::WindowPosition window = editor.surface.window;
  // At the lowest position no panel rows are left below the window to take these eight.
  if (window.row >= editor.surface.format.largest_row) return;
  const formats::PanelBlocks panel = surface::PanelOf(editor);
  std::span<const std::uint8_t> video = AdapterMemory(editor);
  // With window.row 3 the window covers panel rows 72 to 263, so copying starts at 24 * (3 + 8) =
  // 264.
  const int first_panel_row = WindowRowPixels * (window.row + StatusRows);
  for (int i = 0; i < StatusRows; ++i) {
    // Video memory holds its rows in two banks, so each row's address is computed rather than
    // stepped to.
    const std::size_t from = surface::PixelAddress(0, StatusFirstRow + i);
    std::span<std::uint8_t> row = panel.Row(first_panel_row + i);
    // With window.column 2 the row lands at byte 20, which is pixel 160.
    std::copy_n(video.begin() + static_cast<std::ptrdiff_t>(from), surface::ScreenRowBytes,
                row.begin() + static_cast<std::ptrdiff_t>(WindowColumnBytes * window.column));
  }
}

}  // namespace

void ScreenWriteCommand(Editor& editor) {
  if (!AskScreenName(editor, WritePrompt, false)) return;
  ui::WriteBlockFile(editor, editor.field.Text(), AdapterMemory(editor), WrittenScreenBytes);
}

void ScreenReadCommand(Editor& editor) {
  if (!AskScreenName(editor, ReadPrompt, true)) return;
  // The span ends with the screen's 16,384 bytes, so the extra bytes a saved file carries are not
  // loaded.
  const ui::LoadedFile loaded =
      ui::LoadWholeFile(editor, editor.field.Text(),
                        AdapterMemory(editor).first(surface::ScreenBytes), ui::Quietness::Normal);
  if (!loaded.opened) return;
  TakeLoadedScreen(editor);
}

void TakeLoadedScreen(Editor& editor) {
  StoreStatusRowsBelowWindow(editor);
  // The panel rows under the window changed.
  editor.files.drawing_modified = true;
  // Must follow the copy above, which needs the image's status rows intact. The area from pixel
  // 300 to the right edge is blanked before the indicators are redrawn.
  surface::ClearScreenRectangle(editor, 300, StatusFirstRow, surface::ScreenWidthPx - 1,
                                StatusFirstRow + StatusRows - 1);
  navigation::ShowMixingIndicator(editor);
  navigation::DrawPositionMap(editor);
}

}  // namespace editor::files
