#pragma once

namespace editor {
struct Editor;
}

namespace editor::program {

// The DOS shell of UTILITARIOS: the screen goes into the panel, the text screen shows how to
// come back, the shell named by COMSPEC runs with an empty command tail, and afterwards the
// graphics screen comes back from the panel. A shell that cannot be started returns at once.
void RunDosShell(Editor& editor);

}  // namespace editor::program
