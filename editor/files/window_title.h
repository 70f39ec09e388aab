#pragma once

#include <span>
#include <string>
#include <string_view>

namespace editor {
struct Editor;
}

// The window's title: the panel's name, and a mark while the drawing has unsaved changes.
namespace editor::files {

// The file name in the panel name `panel_name`: after its last "\", up to its first blank or
// NUL within the PanelNameUsedChars characters a panel name uses. Empty for a panel without a
// name, or one that fills all of them without an end, which is no name.
std::string_view PanelFileName(std::span<const char> panel_name);

// "PLANTA.PNL - MIK2D" for the panel name `panel_name` (its PanelFileName), "MIK2D" for a panel
// without a name; with "*" in front while `modified`.
std::string WindowTitle(std::span<const char> panel_name, bool modified);

// Gives the machine's window the title of the current panel; the window changes only when the
// title does. The key reader calls it before each key (ui::KeyReaderState::before_key).
void ShowWindowTitle(Editor& editor);

}  // namespace editor::files
