#pragma once

namespace editor {
struct Editor;
}

namespace editor::program {

// Start-up up to the installed handlers: memory, home directory, shell path, MIK.CNF, the
// default font, the start-up picture and its reveal. A failure prints its message on the text
// screen and ends the program with exit code 0 (on a test machine Exit throws ProgramExit).
void StartUp(Editor& editor);

// Installs the Ctrl-C handler (the restart), the window's close button (a restart that leads
// to the exit question) and the critical-error handler.
void InstallHandlers(Editor& editor);

}  // namespace editor::program
