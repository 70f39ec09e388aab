#include "editor/program/main_keys.h"

namespace editor::program {

MainKeyAction ClassifyMainKey(platform::KeyWord key) {
  namespace keys = platform::keys;
  if (key == keys::Esc) return MainKeyAction::Exit;
  const std::uint8_t character = platform::KeyChar(key);
  // A flush read gives Ctrl+Z and Ctrl+Y without their scan codes.
  if (character == platform::KeyChar(keys::CtrlZ) || character == platform::KeyChar(keys::CtrlY)) {
    return MainKeyAction::UndoRedo;
  }
  if (character != 0) return character == '+' ? MainKeyAction::CommonKeys : MainKeyAction::Ignore;
  const std::uint8_t scan = platform::KeyScan(key);
  if (key == keys::F1) return MainKeyAction::Help;
  if (scan >= platform::KeyScan(keys::FunctionKey(2)) &&
      scan <= platform::KeyScan(keys::FunctionKey(7))) {
    return MainKeyAction::Menu;
  }
  switch (key) {
    case keys::AltC:
      return MainKeyAction::NextColour;
    case keys::AltF1:
      return MainKeyAction::TopMenu;
    case keys::AltM:
      return MainKeyAction::MouseMenu;
    case keys::AltF5:
      return MainKeyAction::MacroRecord;
    case keys::AltF6:
      return MainKeyAction::MacroPlay;
    case keys::AltF8:
      return MainKeyAction::MacroPlaySilent;
    default:
      break;
  }
  // F8 (42h) up to the Alt+function keys are the common keys' (cursor keys, F8..F10,
  // Alt+F9, Alt+F10); the rest of the keyboard shows the main key list.
  return scan < 0x42 || scan >= 0x80 ? MainKeyAction::Help : MainKeyAction::CommonKeys;
}

}  // namespace editor::program
