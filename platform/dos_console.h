#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace platform {

class Machine;

// The DOS console services: character output (to the terminal until a video mode is set, then
// through the BIOS at the text cursor), character input, and DOS's Ctrl-C check.
//
// Every console call looks for a Ctrl-C waiting in the type-ahead buffer, as DOS does. When it
// finds one (or reads one), the program's Ctrl-C handler runs; a program without one ends, as
// DOS's own handler ends it.
class DosConsole {
 public:
  explicit DosConsole(Machine& machine);

  // Installs the program's Ctrl-C handler (DOS interrupt 23h). The editor's handler throws its
  // restart, which unwinds to its main loop.
  void SetCtrlCHandler(std::function<void()> handler);
  // Runs the Ctrl-C handler as if DOS had noticed a Ctrl-C.
  void RaiseCtrlC();
  bool HasCtrlCHandler() const { return static_cast<bool>(ctrl_c_handler_); }

  // Print string: writes `text` up to its first "$" (the whole text when it has none).
  void PrintString(std::string_view text);
  // Character output.
  void WriteChar(std::uint8_t character);

  // Character input without echo: a character key gives its character; an extended key gives 0,
  // and the next call gives its scan code.
  std::uint8_t ReadCharNoEcho();
  // Empties the type-ahead buffer, then reads as ReadCharNoEcho.
  std::uint8_t FlushAndReadCharNoEcho();

 private:
  void CheckCtrlC();
  void Emit(std::string_view text);
  void OnCtrlC();

  Machine& machine_;
  std::function<void()> ctrl_c_handler_;
  std::optional<std::uint8_t> pending_scan_code_;
};

}  // namespace platform
