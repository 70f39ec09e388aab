#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/dos_error.h"

namespace platform {

class Machine;

struct ExecResult {
  DosError error = DosError::None;  // FileNotFound when no host program answers to the name
  std::uint8_t exit_code = 0;       // the program's exit status, when it ran
};

// What the caller starts. A shell started while the machine shows a screen (a window, or the
// headless screen) runs on a terminal of its own shown on that screen in text mode, typed into
// from the window or the key script; elsewhere it inherits the terminal the program has.
enum class ProgramKind { Program, Shell };

// DOS load-and-execute: runs a host program as a child of this one, attached to the same
// machine, and waits for it to end.
//
// The DOS program name maps to a host executable as a DOS file name does (drive letters,
// separators, case-insensitive lookup); a name ending in ".EXE" or ".COM" also finds the same
// name without the extension, so MIKLOTE.EXE finds miklote. The child gets a PSP of its own in
// the machine's arena with `command_tail` at 80h (length byte, text, CR) and a DOS environment
// block built from the host environment (PATH first, in DOS form, then COMSPEC, then the rest).
// A host program that is not a machine program (a shell) sees the tail's words as arguments
// and inherits the terminal, unless it is a shell shown on the screen. While the child runs,
// this program keeps showing the screen and taking keys for it.
ExecResult LoadAndExecute(Machine& machine, std::string_view dos_program_name,
                          std::span<const std::uint8_t> command_tail,
                          ProgramKind kind = ProgramKind::Program);

}  // namespace platform
