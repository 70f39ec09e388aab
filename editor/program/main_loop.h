#pragma once

#include <string_view>

namespace editor {
struct Editor;
}

namespace editor::program {

// The rest of start-up (the "Pressione qualquer tecla para continuar" line and its flush read,
// clear panel, window and cursor home) and then the main loop. Never returns: the program ends
// in the exit sequence (on a test machine Exit throws ProgramExit). Every restart lands here.
// `start_panel`, a panel file named on the command line (a host name), is read as DISCO Painel
// Ler reads it, once the recovery copies have been offered.
[[noreturn]] void RunMainLoop(Editor& editor, std::string_view start_panel = {});

}  // namespace editor::program
