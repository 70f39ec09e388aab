/*
 * Turns mouse movement and button presses into key words, so the key reader can take them like
 * typed keys. ActivateMouse resets the device and installs ReadMouseKey as the reader's mouse
 * source. Each read first puts the mouse on the cursor target, unless the no-resync flag is set,
 * then polls until a movement, a button or the keyboard yields a key. The on/off flag lives in the
 * key reader's settings, the device and last positions in the editor's mouse state.
 */
#include "editor/ui/mouse.h"

#include <string_view>

#include "editor/editor.h"
#include "editor/ui/menu_descriptors.h"
#include "editor/ui/mouse_keys.h"
#include "editor/ui/popup_menu.h"
#include "editor/ui/popup_menu_keys.h"
#include "editor/ui/status_line.h"
#include "platform/keyboard.h"
#include "platform/machine.h"

namespace editor::ui {
namespace {

constexpr std::string_view MenuPrompt = "MIK2D: [SETAS]-Escolhe funcao.";
constexpr std::string_view NotFound = "MOUSE nao encontrado.  Tecle [ENTER]\a";
constexpr std::string_view Activated = "MOUSE ativado.   Tecle [ENTER]\a";
constexpr std::string_view Deactivated = "MOUSE desativado.   Tecle [ENTER]\a";

// Clears the flag as well, so a mouse that was already on ends up off when activation is refused.
void Refuse(Editor& editor) {
  editor.key_reader.mouse.active = false;
  ClearStatusLine(editor);
  Acknowledge(editor, NotFound);
}

// The values follow the field order of MouseEdges; column and row share a type, so swapping them
// would still compile.
MouseEdges EdgesOf(const Editor& editor) {
  const surface::SurfaceState& surface = editor.surface;
  return {surface.drawing.clip,          surface.window.column,      surface.window.row,
          surface.format.largest_column, surface.format.largest_row, surface.cursor.scroll_lock};
}

}  // namespace

void MouseMenu(Editor& editor) {
  enum Item : std::uint8_t { Ativar = 1, Desativar };
  for (;;) {
    ClearStatusLine(editor);
    Print(editor, MenuPrompt);
    switch (PopUpMenu(editor, menus::Mouse, hot_letters::Mouse)) {
      case Ativar:
        ActivateMouse(editor);
        return;
      case Desativar:
        editor.key_reader.mouse.active = false;
        ClearStatusLine(editor);
        Acknowledge(editor, Deactivated);
        return;
      case MenuEscChoice:
        return;
      default:
        break;
    }
  }
}

void ActivateMouse(Editor& editor) {
  KeyReaderState& reader = editor.key_reader;
  if (reader.macro.state != MacroState::Off) return Refuse(editor);
  reader.mouse.active = false;
  if (!editor.mouse.device->Reset()) return Refuse(editor);
  reader.mouse.active = true;
  reader.mouse_reader = &ReadMouseKey;
  ClearStatusLine(editor);
  Acknowledge(editor, Activated);
}

void SyncMouse(Editor& editor) {
  if (!editor.key_reader.mouse.no_resync) MoveMouseToCursor(editor);
}

void MoveMouseToCursor(Editor& editor) {
  if (!editor.key_reader.mouse.active) return;
  const surface::ScreenPoint target = editor.surface.cursor.target;
  editor.mouse.device->SetPosition(target.x, target.y);
}

platform::KeyWord ReadMouseKey(Editor& editor) {
  MouseDevice& device = *editor.mouse.device;
  const MouseSettings& flags = editor.key_reader.mouse;
  platform::Keyboard& keyboard = editor.machine.keyboard();
  SyncMouse(editor);
  for (;;) {
    const MouseReading reading = device.Position();
    const surface::ScreenPoint raw{reading.x, reading.y};
    // Only the stored position is adjusted; the key is picked from the raw one, so a mouse at an
    // edge can still scroll.
    editor.mouse.position = AdjustMousePosition(raw, EdgesOf(editor));
    const surface::ScreenPoint target = editor.surface.cursor.target;
    // With the target fixed at (320,96) and the mouse resting at (330,96), Right is given once;
    // the next read falls through to the buttons. Had the target moved to 328, Right would be
    // given again.
    const bool same_as_last = editor.mouse.gave_direction && editor.mouse.direction_mouse == raw &&
                              editor.mouse.direction_target == target;
    if (const std::optional<platform::KeyWord> key =
            PickMouseKey(raw, target, flags.in_menu, flags.no_vertical);
        key && !same_as_last) {
      editor.mouse.gave_direction = true;
      editor.mouse.direction_mouse = raw;
      editor.mouse.direction_target = target;
      return *key;
    }
    // Asking restarts the count, so two presses since the last poll give a single Enter.
    if (device.TakePresses(MouseButton::Left) != 0) return platform::keys::Enter;
    if (device.TakePresses(MouseButton::Right) != 0) return platform::keys::Esc;
    if (device.TakePresses(MouseButton::Middle) != 0) return editor.key_reader.mouse_key;
    if (keyboard.BiosKeyWaiting()) return keyboard.BiosReadKey();
    device.WaitForActivity();
  }
}

}  // namespace editor::ui
