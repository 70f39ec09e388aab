#pragma once

namespace editor {
struct Editor;
}

namespace editor::program {

// Gives the user-interface services the lists they show for the subsystems above them (the
// symbol and printer configuration lists of a field's F1, the symbol and font previews of the
// list window). The program calls it before start-up; tests call it on the editors they make.
void InstallHooks(Editor& editor);

}  // namespace editor::program
