#pragma once

namespace editor {
struct Editor;
}

namespace editor::files {

// MIKTEXTO "Parametros": asks for an accent parameter file (the remembered name to start with,
// the "*.PAR" list of the home directory open at once), remembers the name and reads the file
// from the home directory, unless the name holds a ":", into the accent table. A missing file
// shows "Nao existe arquivo de parametros." and leaves the table as it was. The route takes no
// part: it is set aside while the name is entered.
void ParametersCommand(Editor& editor);

}  // namespace editor::files
