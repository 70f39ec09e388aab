/*
 * Gives a program DOS-style character input and output on top of the machine's keyboard, video and
 * terminal. Output calls look for a waiting Ctrl-C first and then go through Emit, which picks the
 * host terminal or the BIOS teletype. Input shares one pending scan code between successive reads.
 */
#include "platform/dos_console.h"

#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/terminal.h"
#include "platform/video_bios.h"

namespace platform {
namespace {

constexpr std::uint8_t CtrlCCharacter = 0x03;
// DOS writes console output through the BIOS teletype in the normal colour.
constexpr std::uint8_t ConsoleColour = 0x07;

}  // namespace

DosConsole::DosConsole(Machine& machine) : machine_(machine) {}

void DosConsole::SetCtrlCHandler(std::function<void()> handler) {
  ctrl_c_handler_ = std::move(handler);
}

void DosConsole::RaiseCtrlC() { OnCtrlC(); }

void DosConsole::OnCtrlC() {
  // Dropped before the handler runs, so that a read made from it starts with a fresh key.
  pending_scan_code_.reset();
  if (ctrl_c_handler_) {
    ctrl_c_handler_();
    // When the handler returns, the interrupted call carries on: output is still written, and a
    // read still returns character 3.
    return;
  }
  machine_.Exit(0);
}

void DosConsole::CheckCtrlC() {
  if (machine_.keyboard().TakeWaitingCtrlC()) OnCtrlC();
}

void DosConsole::Emit(std::string_view text) {
  if (machine_.InConsole()) {
    terminal::Write(text);
    return;
  }
  for (char c : text) machine_.video().Teletype(static_cast<std::uint8_t>(c), ConsoleColour);
}

void DosConsole::PrintString(std::string_view text) {
  CheckCtrlC();
  // Without a '$' the search gives npos, and the whole text is printed.
  Emit(text.substr(0, text.find('$')));
}

void DosConsole::WriteChar(std::uint8_t character) {
  CheckCtrlC();
  char c = static_cast<char>(character);
  Emit(std::string_view(&c, 1));
}

std::uint8_t DosConsole::ReadCharNoEcho() {
  if (pending_scan_code_) {
    std::uint8_t scan = *pending_scan_code_;
    pending_scan_code_.reset();
    return scan;
  }
  KeyWord key = machine_.keyboard().BiosReadKey();
  std::uint8_t character = KeyChar(key);
  if (character == CtrlCCharacter) OnCtrlC();
  // A key without a character takes two reads: the first returns 0, the next its scan code without
  // touching the keyboard.
  if (character == 0) pending_scan_code_ = KeyScan(key);
  return character;
}

std::uint8_t DosConsole::FlushAndReadCharNoEcho() {
  machine_.keyboard().FlushTypeAhead();
  // Otherwise the second half of an earlier key would be returned as new input.
  pending_scan_code_.reset();
  return ReadCharNoEcho();
}

}  // namespace platform
