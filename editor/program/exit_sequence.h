#pragma once

namespace editor {
struct Editor;
}

namespace editor::program {

// Esc in the main loop: "Sair para o sistema (S/N)?"; N returns, S asks to save a changed
// symbol library and panel, writes MIK.CNF when a configuration changed, returns to text mode
// and ends the program with exit code 0.
void ExitSequence(Editor& editor);

}  // namespace editor::program
