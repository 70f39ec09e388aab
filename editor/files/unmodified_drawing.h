#pragma once

#include <cstdint>

namespace editor {
struct Editor;
}

// "Modified" means "differs from the drawing last read or saved" (or, with none, from the
// blank panel): that drawing is kept as its digest, so telling costs a comparison.
namespace editor::files {

// The drawing panel memory holds now (with its format and header) is the one just read, saved
// or cleared: it is no longer modified, and later drawings are measured against it.
void MarkDrawingUnmodified(Editor& editor);

// The digest (surface::DrawingDigest) of the drawing last read, saved or cleared; before any,
// of a blank panel in the current format with a blank header.
std::uint64_t UnmodifiedDigest(const Editor& editor);

}  // namespace editor::files
