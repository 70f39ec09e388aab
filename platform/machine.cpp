#include "platform/machine.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <variant>

#include "platform/display_backend.h"
#include "platform/dos_console.h"
#include "platform/dos_files.h"
#include "platform/host_file.h"
#include "platform/host_paths.h"
#include "platform/image_file.h"
#include "platform/interrupts.h"
#include "platform/keyboard.h"
#include "platform/machine_arguments.h"
#include "platform/memory_map.h"
#include "platform/mouse_driver.h"
#include "platform/print_screen_signal.h"
#include "platform/printer.h"
#include "platform/program_segment.h"
#include "platform/sdl/sdl_display.h"
#include "platform/shared_wait.h"
#include "platform/video_bios.h"

// POSIX leaves the declaration of this variable to the program.
extern char** environ;

namespace platform {
namespace {

namespace mm = memory_map;

// Single characters rather than a string literal, so there is no closing zero and exactly eight
// bytes are copied.
constexpr char Magic[8] = {'M', 'I', 'K', 'M', 'A', 'C', 'H', '1'};
// Nanoseconds per loop iteration when the environment gives none: 500 iterations take 1 ms.
constexpr std::uint32_t DefaultBusyWaitNs = 2000;
// How long a program pressing Print Screen waits for another program's handler to finish.
constexpr int PrintScreenWaitMs = 2000;

// For errors in Boot before a machine exists, so a plain exit with code 2 is enough and nothing
// has to be released.
[[noreturn]] void Refuse(const std::string& program, const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", program.c_str(), message.c_str());
  std::exit(2);
}

// Whether the current directory lies in `root` or below it (both with links followed); a
// root that does not exist holds nothing.
bool StartsInside(const std::string& root) {
  std::error_code error;
  const std::filesystem::path canonical_root = std::filesystem::canonical(root, error);
  if (error) return false;
  const std::filesystem::path here = std::filesystem::canonical(".", error);
  if (error) return false;
  return PartsBelow(canonical_root.string(), here.string()).has_value();
}

// An unset or empty variable, trailing text as in "12x", or a value above 32 bits counts as not
// given, so callers keep their defaults.
std::optional<std::uint32_t> NumberFromEnvironment(const char* name) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return std::nullopt;
  char* end = nullptr;
  unsigned long value = std::strtoul(text, &end, 10);
  if (*end != '\0' || value > 0xFFFFFFFFul) return std::nullopt;
  return static_cast<std::uint32_t>(value);
}

std::vector<std::string> HostEnvironment() {
  std::vector<std::string> entries;
  // The list ends with a null pointer; the strings are copied, so later setenv calls do not affect
  // the result.
  for (char** entry = environ; *entry != nullptr; ++entry) entries.emplace_back(*entry);
  return entries;
}

// Only a regular file of at most MaxKeyScriptBytes is a script: a device or a FIFO would feed
// the parser without end.
std::variant<std::vector<ScriptStep>, std::string> LoadKeyScript(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  if (std::string error = ReadHostFile(path, MaxKeyScriptBytes + 1, bytes); !error.empty()) {
    return "cannot read the key script " + error;
  }
  if (bytes.size() > MaxKeyScriptBytes) {
    return "the key script " + path + " is larger than " +
           std::to_string(MaxKeyScriptBytes >> 20) + " MiB";
  }
  auto parsed = ParseKeyScript(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (auto* error = std::get_if<KeyScriptError>(&parsed)) {
    return path + ":" + std::to_string(error->line) + ": " + error->message;
  }
  return std::get<std::vector<ScriptStep>>(std::move(parsed));
}

bool ScreenIsBlank(const ScreenState& screen) {
  if (screen.mode <= 3) {
    // A text cell is a character byte and an attribute byte, 80 x 25 x 2 = 4000 bytes. Only
    // characters are tested, so a coloured but empty screen is still blank.
    for (std::size_t i = 0; i < 4000; i += 2) {
      if (screen.video[i] != ' ' && screen.video[i] != 0) return false;
    }
    return true;
  }
  // In graphics modes a single set byte makes the screen count as drawn.
  return std::all_of(screen.video.begin(), screen.video.end(),
                     [](std::uint8_t b) { return b == 0; });
}

// Whether the PSP a parent made is this program's: made for this process, and for this very
// program - a shell that replaced itself with another program (exec) leaves its PSP to a program
// it was not made for, which then makes its own.
bool PspIsForThisProgram(const RealMemory& memory, std::uint16_t psp_segment) {
  if (memory.Read32(psp_segment * 16u + psp::HostProcess) != static_cast<std::uint32_t>(getpid())) {
    return false;
  }
  const char* made_for = std::getenv("MIK_PSP_PROGRAM");
  // Without a recorded program the process number alone decides.
  if (made_for == nullptr) return true;
  std::error_code error;
  auto self = std::filesystem::canonical("/proc/self/exe", error);
  // If resolving the recorded path fails, the result is an empty path, which does not equal this
  // program's own, so the PSP is refused.
  return !error && self == std::filesystem::weakly_canonical(made_for, error);
}

}  // namespace

MachineSettings MachineSettings::FromEnvironment() {
  MachineSettings settings;
  if (auto kb = NumberFromEnvironment("MIK_MEMORY_KB")) {
    // Values outside the range are pulled in rather than refused: 32 becomes 64 and 1000 becomes
    // 640.
    settings.memory_kb = static_cast<std::uint16_t>(std::clamp<std::uint32_t>(*kb, 64, 640));
  }
  // Left unset when not given, so BusyWait can tell "use the default" from an explicit 0, which
  // means no waiting.
  settings.busy_wait_ns = NumberFromEnvironment("MIK_BUSY_WAIT_NS");
  if (const char* printer = std::getenv("MIK_PRINTER"); printer != nullptr && *printer != '\0') {
    settings.printer = printer;
  }
  // Only the first character counts, so any value starting with 0 turns the mouse off.
  if (const char* mouse = std::getenv("MIK_MOUSE"); mouse != nullptr && *mouse == '0') {
    settings.mouse = false;
  }
  if (const char* scale = std::getenv("MIK_SCALE"); scale != nullptr) {
    settings.scale = ScaleModeFromSetting(scale);
  }
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    std::string name = std::string("MIK_DRIVE_") + letter;
    // An empty value counts as no drive.
    if (const char* root = std::getenv(name.c_str()); root != nullptr && *root != '\0') {
      settings.drives.emplace_back(letter, root);
    }
  }
  return settings;
}

// The arena is built on the member, not on the parameter, whose contents have been moved away. The
// services do not exist yet; CreateServices must run before the machine is used.
Machine::Machine(RealMemory memory, MachineOptions options, MachineSettings settings)
    : memory_(std::move(memory)),
      arena_(memory_),
      options_(std::move(options)),
      settings_(std::move(settings)) {}

// ForTest wrote the script to a temporary file for started programs; it lives as long as the
// machine object.
Machine::~Machine() {
  if (in_test_ && !options_.keys_path.empty()) std::remove(options_.keys_path.c_str());
}

void Machine::FormatNewMachine() {
  std::copy(std::begin(Magic), std::end(Magic), memory_.Bytes() + mm::ControlMagic);
  // Writes the whole byte, so the terminal flag is on and the other flags start cleared.
  memory_.Write8(mm::ControlFlags, mm::FlagConsole);
  // Equal head and tail make the keyboard ring empty.
  memory_.Write16(mm::BiosKeyboardHead, mm::BiosKeyboardRingStart);
  memory_.Write16(mm::BiosKeyboardTail, mm::BiosKeyboardRingStart);
  // The terminal a program starts from counts as the 80-column colour text screen.
  memory_.Write8(mm::BiosVideoMode, 3);
  memory_.Write16(mm::BiosVideoColumns, 80);
  memory_.Write16(mm::BiosCursorShape, 0x0607);
  memory_.Write8(mm::BiosCgaPalette, 0x30);
  interrupt::SetVector(memory_, interrupt::PrintScreen, interrupt::BiosPrintScreenRoutine);
  // Kilobytes become 16-byte paragraphs: 640 x 64 = 40960, which is segment A000h.
  arena_.Format(static_cast<std::uint16_t>(settings_.memory_kb * 64u));
}

// Must come after the memory is formatted or attached and before AdoptOrCreatePsp, which uses the
// files service.
void Machine::CreateServices() {
  DriveMap drives;
  // Drive letters become array positions, C: being 2; a later entry for the same letter replaces
  // an earlier one.
  for (const auto& [letter, root] : settings_.drives) drives.roots[letter - 'A'] = root;
  keyboard_ = std::make_unique<Keyboard>(*this);
  mouse_ = std::make_unique<MouseDriver>(*this);
  video_ = std::make_unique<VideoBios>(*this);
  console_ = std::make_unique<DosConsole>(*this);
  files_ = std::make_unique<DosFiles>(memory_, std::move(drives));
  printer_ = std::make_unique<Printer>(settings_.printer);
}

void Machine::AdoptOrCreatePsp(std::optional<std::uint16_t> inherited_psp,
                               const std::vector<std::string>& program_args) {
  if (inherited_psp && PspIsForThisProgram(memory_, *inherited_psp)) {
    psp_segment_ = *inherited_psp;
    files_->SetDiskTransferAddress({psp_segment_, psp::CommandTail});
    return;
  }
  // A new machine, or a program started through a host shell of a machine program: this
  // program makes its own PSP, as DOS would have made it when the shell started it. The host
  // shell was given all free memory, as every program is, but never uses it: its block goes
  // back to its PSP so the programs started from it find room.
  if (inherited_psp) arena_.Resize(*inherited_psp, psp::ParagraphsOfPsp);
  std::string name = program_args.empty() ? "PROGRAM" : program_args[0];
  name = std::filesystem::path(name).filename().string();
  std::vector<std::uint8_t> environment = psp::BuildEnvironment(
      HostEnvironment(), name,
      [this](const std::string& folder) {
        return files_->DosFolderName(folder, FolderKind::Programs);
      });
  std::vector<std::string> words(program_args.begin() + (program_args.empty() ? 0 : 1),
                                 program_args.end());
  std::vector<std::uint8_t> tail = psp::TailFromWords(words);
  std::uint16_t parent = inherited_psp.value_or(0);
  psp::ProgramMemory program = psp::CreateProgram(memory_, arena_, parent, environment, tail);
  if (program.error != DosError::None) {
    std::fprintf(stderr, "%s: not enough memory left in the machine to start\n", name.c_str());
    Exit(1);
  }
  psp_segment_ = program.psp_segment;
  memory_.Write32(psp_segment_ * 16u + psp::HostProcess, static_cast<std::uint32_t>(getpid()));
  owns_psp_ = inherited_psp.has_value();
  started_in_console_ = InConsole();
  // DOS starts every program with its disk transfer address at PSP:80h.
  files_->SetDiskTransferAddress({psp_segment_, psp::CommandTail});
}

namespace {

// A program started by another of the machine: its parent's options travel in the environment
// (a --keys of its own wins), and so does the PSP its parent made for it.
std::optional<std::uint16_t> TakeParentOptions(MachineOptions& options) {
  if (const char* headless = std::getenv("MIK_HEADLESS"); headless && *headless == '1') {
    options.headless = true;
  }
  if (const char* keys = std::getenv("MIK_KEYS"); keys && *keys && options.keys_path.empty()) {
    options.keys_path = keys;
  }
  if (auto psp_number = NumberFromEnvironment("MIK_PSP")) {
    return static_cast<std::uint16_t>(*psp_number);
  }
  return std::nullopt;
}

// A new machine's C: is the start directory unless MIK_DRIVE_C names one; the programs it
// starts find it there through the environment. Names without a drive start from the start
// directory all the same: one outside MIK_DRIVE_C is said, so files do not seem to vanish.
void ShareStartDirectory(MachineSettings& settings, const std::string& program) {
  if (const char* drive_c = std::getenv("MIK_DRIVE_C"); drive_c != nullptr) {
    if (!StartsInside(drive_c)) {
      const std::string here = std::filesystem::current_path().string();
      std::fprintf(stderr,
                   "%s: MIK_DRIVE_C is %s, but the program started in %s, outside it: names "
                   "without a drive are taken from %s\n",
                   program.c_str(), drive_c, here.c_str(), here.c_str());
    }
    return;
  }
  const std::string here = std::filesystem::current_path().string();
  setenv("MIK_DRIVE_C", here.c_str(), 1);
  settings.drives.emplace_back('C', here);
}

}  // namespace

std::unique_ptr<Machine> Machine::Boot(int argc, char** argv,
                                       std::vector<std::string>* program_args) {
  const std::string program = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "mik";
  const std::vector<std::string> given(argv, argv + argc);
  auto parsed = ParseMachineArguments(given);
  if (auto* refusal = std::get_if<std::string>(&parsed)) Refuse(program, *refusal);
  MachineArguments& arguments = std::get<MachineArguments>(parsed);
  MachineOptions options;
  options.headless = arguments.headless;
  options.keys_path = std::move(arguments.keys_path);
  options.dump_screen_path = std::move(arguments.dump_screen_path);
  std::vector<std::string>& args = arguments.program_args;

  MachineSettings settings = MachineSettings::FromEnvironment();
  const char* fd_text = std::getenv("MIK_MACHINE_FD");
  std::optional<std::uint16_t> inherited_psp;
  std::unique_ptr<Machine> machine;
  if (fd_text != nullptr) inherited_psp = TakeParentOptions(options);
  if (!options.keys_path.empty()) {
    auto loaded = LoadKeyScript(options.keys_path);
    if (auto* message = std::get_if<std::string>(&loaded)) Refuse(program, *message);
    options.keys = std::get<std::vector<ScriptStep>>(std::move(loaded));
  }
  if (fd_text != nullptr) {
    try {
      machine.reset(new Machine(RealMemory::Attach(std::atoi(fd_text)), std::move(options),
                                std::move(settings)));
    } catch (const std::exception& error) {
      Refuse(program, error.what());
    }
  } else {
    ShareStartDirectory(settings, program);
    machine.reset(new Machine(RealMemory::Create(), std::move(options), std::move(settings)));
    machine->FormatNewMachine();
  }
  if (machine->options_.headless) machine->settings_.busy_wait_ns = 0;
  machine->CreateServices();
  machine->AdoptOrCreatePsp(inherited_psp, args);
  InstallPrintScreenSignal();
  if (program_args != nullptr) *program_args = std::move(args);
  return machine;
}

// Builds a headless machine inside the test process, with the given steps as its key script and
// the current folder as C: unless the settings name one.
std::unique_ptr<Machine> Machine::ForTest(std::vector<ScriptStep> keys, MachineSettings settings) {
  MachineOptions options;
  options.headless = true;
  options.keys = std::move(keys);
  settings.busy_wait_ns = 0;
  if (std::none_of(settings.drives.begin(), settings.drives.end(),
                   [](const auto& drive) { return drive.first == 'C'; })) {
    settings.drives.emplace_back('C', std::filesystem::current_path().string());
  }
  // Programs the test starts read the same script from a file, as they would with --keys.
  char path[] = "/tmp/mik-test-keys-XXXXXX";
  // mkstemp replaces the X characters in place, so path then holds the real file name.
  int fd = mkstemp(path);
  if (fd >= 0) {
    std::string text;
    for (const ScriptStep& step : *options.keys) text += ScriptWord(step) + " ";
    bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    // The path is kept only after a complete write, so started programs never read a shortened
    // script.
    if (written) options.keys_path = path;
  }
  std::unique_ptr<Machine> machine(
      new Machine(RealMemory::Create(), std::move(options), std::move(settings)));
  // Set before the PSP is made, so that a failure there throws ProgramExit instead of ending the
  // whole test process.
  machine->in_test_ = true;
  machine->FormatNewMachine();
  machine->CreateServices();
  machine->AdoptOrCreatePsp(std::nullopt, {"TEST"});
  return machine;
}

std::uint16_t Machine::environment_segment() const {
  // A segment times 16 is its linear address: 1000h starts at 10000h.
  return memory_.Read16(psp_segment_ * 16u + psp::Environment);
}

std::span<const std::uint8_t> Machine::CommandTail() {
  auto prefix = memory_.Span({psp_segment_, psp::CommandTail}, psp::CommandTailBytes);
  // The first byte holds the length; it is limited to the area's size so that a damaged value
  // cannot reach beyond it. The result includes that byte: a tail of 3 characters gives 4 bytes.
  std::size_t length = std::min<std::size_t>(prefix[0], psp::CommandTailBytes - 1);
  return std::span<const std::uint8_t>(prefix.data(), length + 1);
}

void Machine::SetCriticalErrorHandler(CriticalErrorHandler handler) {
  // Files get a copy and the printer the original, so the move has to come second.
  files_->SetCriticalErrorHandler(handler);
  printer_->SetCriticalErrorHandler(std::move(handler));
}

void Machine::InstallInterruptHandler(std::uint8_t vector, SegOff stub,
                                      std::function<void()> handler) {
  // Only the Print Screen key reaches programs' handlers on this machine.
  if (vector != interrupt::PrintScreen) return;
  // Requests made of an earlier handler are not this one's to answer.
  StoreShared(memory_.Bytes() + mm::ControlPrintScreenDone,
              LoadShared(memory_.Bytes() + mm::ControlPrintScreenRequests));
  // Other processes find the owner by following the vector to this header, so the header is
  // written before the vector points at it.
  interrupt::WriteStubHeader(memory_, stub);
  interrupt::SetVector(memory_, vector, stub);
  print_screen_handler_ = std::move(handler);
}

void Machine::BusyWait(std::uint32_t iterations) {
  std::uint32_t ns_per_iteration = settings_.busy_wait_ns.value_or(DefaultBusyWaitNs);
  if (ns_per_iteration == 0 || iterations == 0) return;
  using Clock = std::chrono::steady_clock;
  auto deadline =
      Clock::now() + std::chrono::nanoseconds(std::uint64_t{iterations} * ns_per_iteration);
  while (true) {
    // Whole milliseconds only: a remainder below 1 ms ends the wait, so 400 iterations at 2000 ns,
    // 0.8 ms, return at once.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return;
    DisplayBackend* shown = InConsole() ? nullptr : display();
    if (shown != nullptr) {
      PresentScreen();
      // Input can end this call early; the loop then recomputes what is left, and keys typed
      // meanwhile are already in the buffer.
      shown->WaitForInput(*keyboard_, static_cast<int>(left.count()));
    } else {
      std::this_thread::sleep_for(left);
    }
  }
}

void Machine::WriteScreenDump() {
  if (options_.dump_screen_path.empty()) return;
  // A program that never showed a screen (it ended at once, or wrote only to the terminal)
  // still leaves its dump: the blank text screen the machine starts with.
  ScreenState screen = CurrentScreen();
  // A last mode change can leave the screen blank, so the last drawn screen saved by
  // ScreenModeChanging is dumped instead.
  if (ScreenIsBlank(screen) && screen_before_mode_set_) screen = *screen_before_mode_set_;
  std::string error =
      WriteImageFile(options_.dump_screen_path, RenderScreenMono(screen), IfExists::Replace);
  // A failed dump is reported but does not change the exit code.
  if (!error.empty()) std::fprintf(stderr, "%s\n", error.c_str());
}

// Does not return: it throws in tests and ends the process otherwise.
void Machine::Exit(std::uint8_t code) {
  // The hook is taken out before it is called, so a hook that itself leads to Exit does not run
  // twice.
  if (exit_hook_) std::exchange(exit_hook_, nullptr)();
  printer_->Close();
  WriteScreenDump();
  if (owns_psp_) {
    arena_.FreeAllOwnedBy(psp_segment_);
    // The host shell that started this program never sees it end: give the terminal back here,
    // as the machine program that started the shell does for its own children.
    ProgramEnded(started_in_console_);
  }
  if (in_test_) throw ProgramExit{code};
  display_.reset();
  // _exit skips the C library's own cleanup, so buffered output has to be written here; the window
  // is closed by hand for the same reason.
  std::fflush(nullptr);
  _exit(code);
}

bool Machine::InConsole() const { return ControlFlag(mm::FlagConsole); }

void Machine::ScreenModeChanging() {
  if (!InConsole()) {
    ScreenState screen = CurrentScreen();
    // A blank screen does not replace an earlier drawn one, so two mode changes in a row keep the
    // picture.
    if (!ScreenIsBlank(screen)) screen_before_mode_set_ = screen;
  }
  SetControlFlag(mm::FlagConsole, false);
}

void Machine::ProgramEnded(bool was_in_console) {
  // A screen left in a graphics mode stays with the window; only text modes go back to the
  // terminal.
  if (was_in_console && memory_.Read8(mm::BiosVideoMode) <= 3) {
    SetControlFlag(mm::FlagConsole, true);
  }
}

DisplayBackend* Machine::display() {
  if (display_) return display_.get();
  if (options_.headless) return nullptr;
  auto owner = static_cast<pid_t>(memory_.Read32(mm::ControlDisplayOwner));
  if (owner != 0 && owner != getpid() && kill(owner, 0) == 0) return nullptr;
  display_ = sdl::CreateSdlDisplay(window_title_, settings_.scale);
  if (!display_) {
    std::fprintf(stderr,
                 "Sem janela o programa nao pode continuar; use --headless para rodar "
                 "sem janela.\n");
    Exit(1);
  }
  memory_.Write32(mm::ControlDisplayOwner, static_cast<std::uint32_t>(getpid()));
  return display_.get();
}

void Machine::SetWindowTitle(std::string_view title) {
  if (title == window_title_) return;
  window_title_ = title;
  if (display_) display_->SetTitle(window_title_);
}

void Machine::ShowOn(std::unique_ptr<DisplayBackend> shown) { display_ = std::move(shown); }

ScreenState Machine::CurrentScreen() const {
  ScreenState screen;
  screen.mode = memory_.Read8(mm::BiosVideoMode);
  screen.palette = memory_.Read8(mm::BiosCgaPalette);
  std::uint16_t cursor = memory_.Read16(mm::BiosCursorPositions);
  // The position word holds the row in the high byte and the column in the low one: 0A05h is row
  // 10, column 5.
  screen.cursor_row = static_cast<std::uint8_t>(cursor >> 8);
  screen.cursor_column = static_cast<std::uint8_t>(cursor);
  // Bit 2000h of the shape word switches the cursor off; graphics modes have none.
  screen.cursor_visible = screen.mode <= 3 && (memory_.Read16(mm::BiosCursorShape) & 0x2000) == 0;
  std::copy_n(memory_.Bytes() + mm::VideoMemory, screen.video.size(), screen.video.begin());
  return screen;
}

void Machine::PresentScreen() {
  if (InConsole()) return;
  DisplayBackend* shown = display();
  if (shown == nullptr) return;
  shown->Present(CurrentScreen());
  bool mouse_in_use = ControlFlag(mm::FlagMouseInUse);
  // The back end is told only when the state changes, not on each frame.
  if (mouse_in_use != pointer_hidden_) {
    shown->HidePointer(mouse_in_use);
    pointer_hidden_ = mouse_in_use;
  }
  // A one-time request from a program that moved the mouse itself: the flag is cleared so that
  // later frames leave the user's pointer alone.
  if (ControlFlag(mm::FlagMouseWarp)) {
    SetControlFlag(mm::FlagMouseWarp, false);
    shown->WarpPointer(memory_.Read16(mm::ControlMouseX), memory_.Read16(mm::ControlMouseY));
  }
}

void Machine::RingBell() {
  // Counted in shared memory even when nothing can sound, so BellCount works without a window.
  memory_.Write32(mm::ControlBellCount, memory_.Read32(mm::ControlBellCount) + 1);
  if (InConsole()) {
    std::fputc('\a', stdout);
    std::fflush(stdout);
    return;
  }
  if (DisplayBackend* shown = display()) shown->Bell();
}

std::uint32_t Machine::BellCount() const { return memory_.Read32(mm::ControlBellCount); }

void Machine::PrintScreen() {
  SegOff handler = interrupt::GetVector(memory_, interrupt::PrintScreen);
  int owner = interrupt::StubOwner(memory_, handler);
  // The handler belongs to this process and can be called directly, without a signal.
  if (owner == getpid()) {
    if (print_screen_handler_) print_screen_handler_();
    return;
  }
  // A handler whose process has ended is not signalled; its vector also differs from the BIOS
  // routine, so the key then does nothing.
  if (owner != 0 && kill(owner, 0) == 0) {
    // The handler belongs to a program waiting further up the chain (the capture utility under
    // its shell): ask it to run, and wait until it has run for this press, as an interrupt would.
    std::uint8_t* done = memory_.Bytes() + mm::ControlPrintScreenDone;
    const std::uint32_t ticket = BumpAndWake(memory_.Bytes() + mm::ControlPrintScreenRequests);
    kill(owner, SIGUSR1);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(PrintScreenWaitMs);
    // The signed difference stays right when the counter wraps: with FFFFFFFFh done and ticket 0
    // it is -1, so the wait goes on. The deadline keeps a stuck owner from holding this program
    // for good.
    for (std::uint32_t seen = LoadShared(done); static_cast<std::int32_t>(seen - ticket) < 0 &&
                                                std::chrono::steady_clock::now() < deadline;
         seen = LoadShared(done)) {
      WaitWhileUnchanged(done, seen, 50);
    }
    return;
  }
  if (handler == interrupt::BiosPrintScreenRoutine) {
    // The BIOS prints the text screen; in graphics modes it has nothing it can print.
    std::uint8_t mode = memory_.Read8(mm::BiosVideoMode);
    if (mode > 3 || InConsole()) return;
    std::uint16_t columns = memory_.Read16(mm::BiosVideoColumns);
    for (int row = 0; row < 25; ++row) {
      for (int column = 0; column < columns; ++column) {
        // Each cell is two bytes and only the character is printed: row 1, column 0 at 80 columns
        // is offset 160.
        printer_->OutputByte(memory_.Read8(mm::VideoMemory + (row * columns + column) * 2u));
      }
      printer_->OutputByte('\r');
      printer_->OutputByte('\n');
    }
    printer_->Flush();
  }
}

void Machine::RunPendingSignals() {
  if (!TakePrintScreenSignal()) return;
  // One run for every press, also for presses whose signals came together.
  std::uint8_t* requests = memory_.Bytes() + mm::ControlPrintScreenRequests;
  std::uint8_t* done = memory_.Bytes() + mm::ControlPrintScreenDone;
  // The counters, not the signals, say how many presses are open: requests 5 and done 3 give two
  // runs.
  while (LoadShared(done) != LoadShared(requests)) {
    if (print_screen_handler_) print_screen_handler_();
    // Bumped even without a handler, so the program that pressed the key is not left waiting for
    // its ticket.
    BumpAndWake(done);
  }
}

void Machine::FlushPrinter() { printer_->Flush(); }

// Headless counts as a script even without steps, so a wait for a key ends the program instead of
// looking for a window.
bool Machine::HasKeyScript() const { return options_.headless || options_.keys.has_value(); }

std::optional<ScriptStep> Machine::NextScriptStep() {
  std::optional<ScriptStep> step = PeekScriptStep();
  // The position is in shared memory, so a started program continues the script where its parent
  // stopped, and the parent goes on after it.
  if (step) memory_.Write32(mm::ControlScriptCursor, memory_.Read32(mm::ControlScriptCursor) + 1);
  return step;
}

std::optional<ScriptStep> Machine::PeekScriptStep() const {
  if (!options_.keys) return std::nullopt;
  std::uint32_t cursor = memory_.Read32(mm::ControlScriptCursor);
  // A position at or past the end means the script is used up; the cursor does not move further.
  if (cursor >= options_.keys->size()) return std::nullopt;
  return (*options_.keys)[cursor];
}

bool Machine::ControlFlag(std::uint8_t flag) const {
  return (memory_.Read8(mm::ControlFlags) & flag) != 0;
}

void Machine::SetControlFlag(std::uint8_t flag, bool on) {
  std::uint8_t flags = memory_.Read8(mm::ControlFlags);
  // The other bits are written back as read: clearing 04h in 05h leaves 01h.
  memory_.Write8(mm::ControlFlags, static_cast<std::uint8_t>(on ? flags | flag : flags & ~flag));
}

}  // namespace platform
