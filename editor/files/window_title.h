#pragma once

#include <span>
#include <string>

namespace editor {
struct Editor;
}

// The window's title: the panel's name, and a mark while the drawing has unsaved changes.
namespace editor::files {

// "PLANTA.PNL - MIK2D" for the panel name `panel_name` (the file name after its last "\", up to
// its first blank or NUL within the 24 characters a panel name uses), "MIK2D" for a panel
// without a name (or one that fills all 24 characters without an end, which is no name); with
// "*" in front while `modified`.
std::string WindowTitle(std::span<const char> panel_name, bool modified);

// Gives the machine's window the title of the current panel; the window changes only when the
// title does. The key reader calls it before each key (ui::KeyReaderState::before_key).
void ShowWindowTitle(Editor& editor);

}  // namespace editor::files
