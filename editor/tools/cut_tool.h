#pragma once

#include <cstdint>

namespace editor {
struct Editor;
}

namespace editor::tools {

enum class CutResult : std::uint8_t { Taken = 0, Abandoned = 1 };

// TELA "corTar": the user marks one block ("CORTAR:  Defina bloco.") and it becomes the cut.
// The screen is not changed. Abandoned on Esc, the cut then as it was.
CutResult CutTool(Editor& editor);

}  // namespace editor::tools
