#pragma once

#include <string>

namespace editor {
struct Editor;
}

namespace editor::files {

// Whether the user's configuration folder is made when it does not exist yet.
enum class UserFolder { AsItIs, Make };

// The DOS name of MIK.CNF in the user's configuration folder ($XDG_CONFIG_HOME/mik2d, or
// ~/.config/mik2d), which the user can write where an installed home cannot be; empty when the
// folder does not exist (and could not be made) or the host names none.
std::string UserConfigurationFileName(Editor& editor, UserFolder folder);

// Start-up's load of MIK.CNF into the configuration area, with the route emptied: the user's
// (UserConfigurationFileName) when it can be opened, else the one in the home directory. A missing file prints "Atencao: MIK.CNF ausente" on its own
// line; a file
// whose count of configurations is not 1 to 15 prints "Atencao: MIK.CNF invalido" and is not
// used. In both cases the area keeps what it held (the built-in configuration). Bytes past the
// area's 1,500 (the file's zero tail) are never placed.
void LoadConfigurationFile(Editor& editor);

}  // namespace editor::files
