#pragma once

namespace editor {
struct Editor;
}

namespace editor::navigation {

// Alt+F10: asks for the step on the status line, "Passo X:" and then "Passo Y:", each a number
// of up to 3 digits at column 70. A step x must be below the clip window's x max and a step y
// below its y max; a cancelled, refused or too large entry leaves that value (and for x, the
// whole dialog) as it was. A step of 0 is accepted.
void DefineStep(Editor& editor);

}  // namespace editor::navigation
