#pragma once

#include "platform/key_words.h"

namespace editor {
struct Editor;
}

// The mouse standing in for the keyboard: its moves give cursor keys towards it, its buttons
// Enter, Esc and the current activity's mouse key.
namespace editor::ui {

// Alt+M: the MOUSE menu, with Ativar (ActivateMouse) and Desativar (the mouse off, with its
// acknowledgement). Esc leaves it.
void MouseMenu(Editor& editor);

// Switches the mouse on after a driver reset, and says so; refused with "MOUSE nao
// encontrado." while a macro is recorded or played, or when there is no mouse driver.
void ActivateMouse(Editor& editor);

// The key reader's source while the mouse is active: waits for the mouse to leave the cursor
// target (a cursor key towards it), a button press (Enter, Esc, the mouse key) or a key typed,
// whichever comes first. The mouse is moved to the cursor target first.
platform::KeyWord ReadMouseKey(Editor& editor);

// Moves the mouse to the cursor target, unless the mouse is off or the current tool keeps it
// where it is (the no-resynchronisation flag).
void SyncMouse(Editor& editor);

// Moves the mouse to the cursor target when the mouse is on, whatever the tool's flag: for a
// jump the tool itself makes (Tab to another corner of a block), which the mouse must follow or
// its next reading would drag the cursor back.
void MoveMouseToCursor(Editor& editor);

}  // namespace editor::ui
