#pragma once

namespace editor {
struct Editor;
}

namespace editor::files {

// The exit's save of MIK.CNF: only when a printer configuration was created, altered or
// deleted. It goes to the user's configuration folder (made when missing), or to the home
// directory where the host names no such folder; the old file there is replaced, the route is
// emptied and the 1,500-byte configuration area is written with 36 zero bytes after it, 1,536
// bytes in all, with the usual messages of a block file write.
void SaveConfigurationFile(Editor& editor);

}  // namespace editor::files
