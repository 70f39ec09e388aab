/*
 * Builds the window title from the stored panel name and the modified flag. The name is first cut
 * down to its file name; if that is empty, the program's name stands without one.
 */
#include "editor/files/window_title.h"

#include <algorithm>

#include "editor/editor.h"
#include "editor/files/files_state.h"
#include "platform/machine.h"

namespace editor::files {
namespace {

constexpr std::string_view ProgramTitle = "MIK2D";

}  // namespace

std::string_view PanelFileName(std::span<const char> panel_name) {
  const auto used = panel_name.first(std::min(panel_name.size(), PanelNameUsedChars));
  const auto end =
      std::find_if(used.begin(), used.end(), [](char c) { return c == ' ' || c == '\0'; });
  if (end == used.end() || end == used.begin()) return {};
  // For "C:\DES\PLANTA.PNL" the backward search stops at the second "\", and base() gives the
  // position after it, the "P". Without a "\" it gives the start of the name. The view returned
  // points into panel_name, so it lasts no longer than that.
  const auto file_name = std::find(std::make_reverse_iterator(end), used.rend(), '\\').base();
  return {file_name, end};
}

std::string WindowTitle(std::span<const char> panel_name, bool modified) {
  const std::string_view file_name = PanelFileName(panel_name);
  std::string title = modified ? "*" : "";
  if (file_name.empty()) return title + std::string(ProgramTitle);
  return title + std::string(file_name) + " - " + std::string(ProgramTitle);
}

void ShowWindowTitle(Editor& editor) {
  editor.machine.SetWindowTitle(
      WindowTitle(editor.files.panel_name, editor.files.drawing_modified));
}

}  // namespace editor::files
