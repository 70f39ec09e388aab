#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string_view>

#include "platform/key_script.h"
#include "platform/terminal_screen.h"

namespace platform {

class Machine;

// The screen a shell shares with the programs of the machine, as the PC's shell shared its one
// screen: the shell runs on a pseudo-terminal of 80 x 25 whose output is shown in text mode in
// video memory, and the keys typed in the window (headless: the keys of the key script) are
// typed into it.
class PtyShell {
 public:
  // A new pseudo-terminal; nullptr when the host has none to give.
  static std::unique_ptr<PtyShell> Open();
  ~PtyShell();
  PtyShell(const PtyShell&) = delete;
  PtyShell& operator=(const PtyShell&) = delete;

  // In the started child, before it runs the shell: a session of its own whose controlling
  // terminal and standard input, output and error are the pseudo-terminal.
  void BecomeTerminalOfThisProcess();

  // In the program that started `child`: shows the terminal in text mode and types keys into it
  // until the child ends; returns its wait status. Programs of the machine started from the
  // shell write to the terminal as programs started from a terminal do; one that sets a video
  // mode has the screen and the keys until it ends.
  int ShowUntilEnd(Machine& machine, pid_t child);

 private:
  PtyShell(int controller, int terminal) : controller_(controller), terminal_(terminal) {}
  // Reads what the shell wrote; true when something came.
  bool ReadOutput();
  // Waits up to `timeout_ms` for output of the shell.
  void WaitForOutput(int timeout_ms);
  void Type(Machine& machine, KeyWord key);
  // Sends typed text's printable characters to the shell; whether there was one.
  bool TypeCharacters(std::string_view utf8);
  void Paint(Machine& machine);
  // Headless: types the key script's next step; nullopt at the script's end.
  std::optional<ScriptStep> TypeScriptStep(Machine& machine);
  void SendToShell(std::string_view bytes);

  class Keys;

  int controller_ = -1;  // the side this program reads and writes
  int terminal_ = -1;    // the side the shell gets
  bool output_ended_ = false;
  TerminalScreen screen_;
};

}  // namespace platform
