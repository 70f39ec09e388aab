#pragma once

namespace editor {
struct Editor;
}

namespace editor::program {

// The rest of start-up (the "Pressione qualquer tecla para continuar" line and its flush read,
// clear panel, window and cursor home) and then the main loop. Never returns: the program ends
// in the exit sequence (on a test machine Exit throws ProgramExit). Every restart lands here.
[[noreturn]] void RunMainLoop(Editor& editor);

}  // namespace editor::program
