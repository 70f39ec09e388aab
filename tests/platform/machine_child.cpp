// A program of the machine for tests: attaches like every program the machine starts, then
// carries out the commands of its command tail, printing what it finds on standard output.
//   poke LINEAR VALUE   writes a byte          peek LINEAR   prints a byte
//   tail                prints the tail text    key           reads a BIOS key, prints it in hex
//   mode N              sets a video mode      print WORD    prints a word with DOS
//   click               resets the mouse, waits for a left click, prints where
//   exit CODE           ends with that code
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "platform/dos_console.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/mouse_driver.h"
#include "platform/video_bios.h"

int main(int argc, char** argv) {
  auto machine = platform::Machine::Boot(argc, argv);
  auto tail = machine->CommandTail();
  std::string text(tail.begin() + 1, tail.end());
  std::istringstream commands(text);
  std::string command;
  while (commands >> command) {
    if (command == "poke") {
      unsigned long linear = 0, value = 0;
      commands >> linear >> value;
      machine->memory().Write8(static_cast<std::uint32_t>(linear),
                               static_cast<std::uint8_t>(value));
    } else if (command == "peek") {
      unsigned long linear = 0;
      commands >> linear;
      std::printf("%u\n", machine->memory().Read8(static_cast<std::uint32_t>(linear)));
    } else if (command == "tail") {
      std::printf("[%s]\n", text.c_str());
    } else if (command == "key") {
      std::printf("%04X\n", machine->keyboard().BiosReadKey());
    } else if (command == "mode") {
      int mode = 0;
      commands >> mode;
      machine->video().SetMode(static_cast<std::uint8_t>(mode));
    } else if (command == "print") {
      std::string word;
      commands >> word;
      machine->console().PrintString(word + "$");
    } else if (command == "click") {
      platform::MouseDriver& mouse = machine->mouse();
      if (!mouse.Reset()) std::printf("no mouse\n");
      while (mouse.TakePresses(0) == 0) mouse.WaitForActivity();
      std::printf("%d,%d\n", mouse.Position().x, mouse.Position().y);
    } else if (command == "exit") {
      int code = 0;
      commands >> code;
      machine->Exit(static_cast<std::uint8_t>(code));
    }
    std::fflush(stdout);
  }
  machine->Exit(0);
}
