#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/critical_error.h"
#include "platform/dos_arena.h"
#include "platform/key_script.h"
#include "platform/mono_bitmap.h"
#include "platform/presenter_geometry.h"
#include "platform/real_memory.h"
#include "platform/screen_picture.h"

namespace platform {

class DisplayBackend;
class DosConsole;
class DosFiles;
class Keyboard;
class MouseDriver;
class Printer;
class VideoBios;

// The options every program of the system accepts before its own arguments.
struct MachineOptions {
  bool headless = false;                        // --headless: no window; keys from the script
  std::optional<std::vector<ScriptStep>> keys;  // --keys FILE, parsed
  std::string keys_path;
  std::string dump_screen_path;  // --dump-screen FILE (.png or .pbm)
};

// Settings of the machine, from the host environment (inherited by started programs).
//   MIK_MEMORY_KB    conventional memory size in KiB, 64..640 (default 640)
//   MIK_BUSY_WAIT_NS time of one busy-wait iteration in ns (default 2000; 0 in headless runs)
//   MIK_PRINTER      printer device: a file name, or "|command" fed on its standard input
//                    (default: the file PRINTER.PRN in the current directory)
//   MIK_DRIVE_A..Z   host directory behind a drive letter (C: defaults to the start directory)
//   MIK_MOUSE        0: the machine has no mouse driver (default: it has one)
//   MIK_SCALE        integer: the window scales the screen by whole numbers both ways
//                    (default: the 4:3 shape, whole numbers across or, where that leaves
//                    much of the window empty, the largest 4:3 picture drawn sharp)
struct MachineSettings {
  std::uint16_t memory_kb = 640;
  std::optional<std::uint32_t> busy_wait_ns;
  std::string printer = "PRINTER.PRN";
  std::vector<std::pair<char, std::string>> drives;
  bool mouse = true;
  ScaleMode scale = ScaleMode::Aspect;

  static MachineSettings FromEnvironment();
};

// Thrown by Exit on a machine made for a test, where ending the process would end the test.
struct ProgramExit {
  std::uint8_t code = 0;
};

// One program's view of the machine: the shared memory with its arena, BIOS data and video
// memory, and the services DOS and the BIOS give the program.
//
// The first program of a machine creates it; a program started by another (load-and-execute)
// attaches to its parent's machine and takes the PSP its parent made for it.
class Machine {
 public:
  // Reads the machine options from the front of argv, creates or attaches to the machine and
  // builds this program's PSP. Bad options print a message and end the process with status 2.
  // `program_args` receives argv[0] and the arguments that are not machine options.
  static std::unique_ptr<Machine> Boot(int argc, char** argv,
                                       std::vector<std::string>* program_args = nullptr);

  // A new machine inside a test: headless, typing `keys`, with the settings given.
  static std::unique_ptr<Machine> ForTest(std::vector<ScriptStep> keys = {},
                                          MachineSettings settings = {});

  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  RealMemory& memory() { return memory_; }
  DosArena& arena() { return arena_; }
  Keyboard& keyboard() { return *keyboard_; }
  MouseDriver& mouse() { return *mouse_; }
  VideoBios& video() { return *video_; }
  DosConsole& console() { return *console_; }
  DosFiles& files() { return *files_; }
  Printer& printer() { return *printer_; }

  const MachineOptions& options() const { return options_; }
  const MachineSettings& settings() const { return settings_; }

  // This program's PSP segment; its program block starts there.
  std::uint16_t psp_segment() const { return psp_segment_; }
  // The segment of this program's DOS environment block.
  std::uint16_t environment_segment() const;
  // The command tail at PSP:80h: the length byte, then that many characters.
  std::span<const std::uint8_t> CommandTail();

  // The critical-error handler for disks and the printer (DOS interrupt 24h).
  void SetCriticalErrorHandler(CriticalErrorHandler handler);

  // Installs `handler` for an interrupt (the Print Screen key): the vector points at `stub` in
  // this program's memory, where the machine writes its stub header; the program's own bytes
  // may follow it.
  void InstallInterruptHandler(std::uint8_t vector, SegOff stub, std::function<void()> handler);

  // Spends `iterations` of a busy loop: real time at the machine's pace, while the screen stays
  // shown and keys typed meanwhile go to the keyboard buffer.
  void BusyWait(std::uint32_t iterations);

  // Ends the program with a DOS exit code, after writing the screen dump when one was asked for
  // and passing the printer stream on.
  [[noreturn]] void Exit(std::uint8_t code);
  // Work a program adds to its exit (the editor writes its panel dump); runs before the
  // machine's own dumps.
  void SetExitHook(std::function<void()> hook) { exit_hook_ = std::move(hook); }

  // ---- For the machine layer's own services ----

  // True until a program of this machine selects a video mode: DOS console output goes to the
  // terminal and keys come from it.
  bool InConsole() const;
  // Called by the BIOS as a video mode is set, before video memory is cleared.
  void ScreenModeChanging();
  // Called when a started program has ended: a program that was writing to the terminal gets
  // the terminal back if the screen was left in a text mode (the editor sets one as it ends).
  void ProgramEnded(bool was_in_console);
  // The window, when this program shows the screen; nullptr in headless runs and while another
  // program of the machine shows it. The first program to need one opens it.
  DisplayBackend* display();
  // The title of the window this program shows (UTF-8), kept for a window opened later; the
  // window shows it at once when it is open. Headless runs keep it only.
  void SetWindowTitle(std::string_view title);
  const std::string& window_title() const { return window_title_; }
  // Shows the screen on `shown` from now on instead of a window of its own (a test's fake).
  void ShowOn(std::unique_ptr<DisplayBackend> shown);
  // Shows the current screen if it changed (wherever time passes).
  void PresentScreen();
  // The screen as the adapter shows it now.
  ScreenState CurrentScreen() const;
  void RingBell();
  std::uint32_t BellCount() const;
  // Presses the Print Screen key: runs the handler the vector points at.
  void PrintScreen();
  // Runs interrupt handlers that another program asked for while this one waited.
  void RunPendingSignals();
  void FlushPrinter();

  bool HasKeyScript() const;
  // The key script's next step, shared by all programs of the machine; nullopt at its end.
  std::optional<ScriptStep> NextScriptStep();
  // The step NextScriptStep would give, left in the script.
  std::optional<ScriptStep> PeekScriptStep() const;

  bool ControlFlag(std::uint8_t flag) const;
  void SetControlFlag(std::uint8_t flag, bool on);

 private:
  Machine(RealMemory memory, MachineOptions options, MachineSettings settings);
  void CreateServices();
  void FormatNewMachine();
  void AdoptOrCreatePsp(std::optional<std::uint16_t> inherited_psp,
                        const std::vector<std::string>& program_args);
  void WriteScreenDump();

  RealMemory memory_;
  DosArena arena_;
  MachineOptions options_;
  MachineSettings settings_;
  std::uint16_t psp_segment_ = 0;
  // A PSP this program made for itself (started through a host shell), freed at exit.
  bool owns_psp_ = false;
  // Whether DOS output went to the terminal when this program started.
  bool started_in_console_ = false;
  bool in_test_ = false;
  std::unique_ptr<DisplayBackend> display_;
  std::string window_title_ = "MIK2D";
  bool pointer_hidden_ = false;
  std::unique_ptr<Keyboard> keyboard_;
  std::unique_ptr<MouseDriver> mouse_;
  std::unique_ptr<VideoBios> video_;
  std::unique_ptr<DosConsole> console_;
  std::unique_ptr<DosFiles> files_;
  std::unique_ptr<Printer> printer_;
  std::function<void()> exit_hook_;
  std::function<void()> print_screen_handler_;
  // The last screen with something on it before a mode set cleared it, for the screen dump.
  std::optional<ScreenState> screen_before_mode_set_;
};

}  // namespace platform
