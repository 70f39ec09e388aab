#pragma once

namespace editor {
struct Editor;
}

namespace editor::files {

// Start-up's load of MIK.CNF from the home directory into the configuration area, with the
// route emptied. A missing file prints "Atencao: MIK.CNF ausente" on its own line; a file
// whose count of configurations is not 1 to 15 prints "Atencao: MIK.CNF invalido" and is not
// used. In both cases the area keeps what it held (the built-in configuration). Bytes past the
// area's 1,500 (the file's zero tail) are never placed.
void LoadConfigurationFile(Editor& editor);

}  // namespace editor::files
