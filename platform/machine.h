#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/dos_arena.h"
#include "platform/key_script.h"
#include "platform/real_memory.h"

namespace platform {

class DisplayBackend;
class DosFiles;
class Keyboard;
class VideoBios;
class DosConsole;
class Printer;

// The options every program of the system accepts before its own arguments.
struct MachineOptions {
  bool headless = false;                        // --headless: no window; keys from the script
  std::optional<std::vector<ScriptStep>> keys;  // --keys FILE, parsed
  std::string keys_path;
  std::string dump_screen_path;                 // --dump-screen FILE (.png or .pbm)
};

// Settings of the machine, from the host environment (inherited by started programs).
//   MIK_MEMORY_KB    conventional memory size in KiB, 64..640 (default 640)
//   MIK_BUSY_WAIT_NS time of one busy-wait iteration in ns (default 2000; 0 in headless runs)
//   MIK_PRINTER      printer device: a file name, or "|command" fed on its standard input
//                    (default: the file PRINTER.PRN in the current directory)
//   MIK_DRIVE_A..Z   host directory behind a drive letter (C: defaults to the start directory)
struct MachineSettings {
  std::uint16_t memory_kb = 640;
  std::uint32_t busy_wait_ns = 2000;
  std::string printer = "PRINTER.PRN";
  std::vector<std::pair<char, std::string>> drives;

  static MachineSettings FromEnvironment();
};

// One program's view of the machine: the shared memory with its arena, BIOS data and video
// memory, and the services DOS and the BIOS give the program.
//
// The first program of a machine creates it; a program started by another (load-and-execute)
// attaches to its parent's machine and takes its PSP from it.
class Machine {
 public:
  // Reads the machine options from the front of argv, creates or attaches to the machine and
  // builds this program's PSP. Bad options print a message and end the process with status 2.
  // Returns the program's own arguments (argv[0] first); they also form the command tail of a
  // program started from a shell.
  static std::unique_ptr<Machine> Boot(int argc, char** argv,
                                       std::vector<std::string>* program_args = nullptr);

  // A machine inside a test: headless, with the given keys, created fresh.
  static std::unique_ptr<Machine> ForTest(std::vector<ScriptStep> keys = {},
                                          MachineSettings settings = {});

  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  RealMemory& memory() { return memory_; }
  DosArena& arena() { return arena_; }
  Keyboard& keyboard() { return *keyboard_; }
  VideoBios& video() { return *video_; }
  DosConsole& console() { return *console_; }
  DosFiles& files() { return *files_; }
  Printer& printer() { return *printer_; }

  const MachineOptions& options() const { return options_; }
  const MachineSettings& settings() const { return settings_; }
  bool attached() const { return attached_; }

  // This program's PSP segment; its program block starts there.
  std::uint16_t psp_segment() const { return psp_segment_; }
  // The command tail at PSP:80h: the length byte, then that many characters.
  std::span<const std::uint8_t> CommandTail();
  // The segment of this program's DOS environment block (PSP:2Ch).
  std::uint16_t environment_segment();

  // Spends `iterations` of a busy loop: real time at the machine's pace, while the screen stays
  // shown and keys typed meanwhile go to the keyboard buffer.
  void BusyWait(std::uint32_t iterations);

  // Ends the program with a DOS exit code after writing the screen dump, if one was asked for.
  [[noreturn]] void Exit(std::uint8_t code);

  // The display: the window, or a headless stand-in. Created when the program selects a video
  // mode; the program that shows the screen first owns it for the whole machine.
  DisplayBackend* display();
  // Shows the current screen if it changed (called wherever time passes).
  void PresentScreen();

 private:
  Machine(RealMemory memory, MachineOptions options, MachineSettings settings, bool attached);

  RealMemory memory_;
  DosArena arena_;
  MachineOptions options_;
  MachineSettings settings_;
  bool attached_ = false;
  std::uint16_t psp_segment_ = 0;
  std::unique_ptr<DisplayBackend> display_;
  std::unique_ptr<Keyboard> keyboard_;
  std::unique_ptr<VideoBios> video_;
  std::unique_ptr<DosConsole> console_;
  std::unique_ptr<DosFiles> files_;
  std::unique_ptr<Printer> printer_;
};

}  // namespace platform
