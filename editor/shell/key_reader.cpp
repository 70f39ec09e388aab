#include "editor/shell/key_reader.h"

#include "editor/editor.h"
#include "platform/dos_console.h"
#include "platform/keyboard.h"
#include "platform/machine.h"

namespace editor::shell {

platform::KeyWord ReadKey(Editor& editor, KeyMode mode) {
  platform::Machine& machine = editor.machine;
  if (mode == KeyMode::Normal) return machine.keyboard().BiosReadKey();
  // DOS flush-and-read: a character key gives its character with scan code 0; an extended key
  // gives 0 first and its scan code on the second read.
  std::uint8_t character = machine.console().FlushAndReadCharNoEcho();
  if (character != 0) return platform::MakeKey(0, character);
  return platform::MakeKey(machine.console().ReadCharNoEcho(), 0);
}

}  // namespace editor::shell
