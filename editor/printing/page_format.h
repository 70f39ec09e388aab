#pragma once

#include "editor/files/disk_state.h"
#include "editor/ui/menu_descriptors.h"

namespace editor {
struct Editor;
}

namespace editor::printing {

// IMPRESSAO "Formatar": the FORMATAR box over the panel's print formatting (configuration
// name, print side, MX, MY, next panel of the chain), edited in place. A laser configuration
// sets MX 2, MY 4 and the upright side without asking the side; the sideways side sets MX and
// MY to 1 without asking them. The values go into the panel header when the box closes, and
// the configuration they name becomes the active one.
void FormattingCommand(Editor& editor);

// The FORMATAR box showing `formatting` (NULs that end a header's name shown as blanks).
ui::MenuDescriptor FormattingBoxOf(const files::FormattingFields& formatting);

// The box's values back into `formatting`, MX and MY parsed (a text that does not read keeps
// the number it had).
void TakeFormattingBox(const ui::MenuDescriptor& box, files::FormattingFields& formatting);

}  // namespace editor::printing
