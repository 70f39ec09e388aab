#include "capture/mikcop.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>

#include "capture/command_tail.h"
#include "capture/messages.h"
#include "capture/screen_capture.h"
#include "capture/shell_path.h"
#include "capture/signature.h"
#include "platform/dos_console.h"
#include "platform/dos_records.h"
#include "platform/interrupts.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/program_start.h"

namespace capture {
namespace {

using platform::SegOff;

// The program keeps 2 KB from its PSP, so that the shell gets the rest of memory. After the
// 256-byte PSP come the Print Screen stub (the machine's header, then the signature) and the
// file control block of the captures.
constexpr std::uint16_t ProgramParagraphs = 2048 / 16;
constexpr std::uint16_t StubOffset = 0x0100;
constexpr std::uint16_t SignatureOffset = StubOffset + platform::interrupt::StubHeaderBytes;
constexpr std::uint16_t FcbOffset = SignatureOffset + InstalledSignature.size();
static_assert(FcbOffset + platform::fcb::Bytes <= ProgramParagraphs * 16u);

// DOS keeps an environment block within 32 KiB.
constexpr std::size_t MaxEnvironmentBytes = 32768;

constexpr std::uint8_t ExitDone = 0;
constexpr std::uint8_t ExitRefused = 1;

// The shell is started with an empty command tail: length 0, then the CR.
constexpr std::array<std::uint8_t, 2> EmptyTail = {0, '\r'};

// The first bytes of the handler a vector points at, cut at the end of the address space.
std::span<const std::uint8_t> HandlerBytes(platform::RealMemory& memory, SegOff handler) {
  std::span<const std::uint8_t> from = memory.From(handler);
  return from.first(std::min(from.size(), SignatureSearchBytes));
}

// The environment block, bounded by the DOS block that holds it.
std::span<const std::uint8_t> EnvironmentBlock(platform::Machine& machine) {
  const std::uint32_t start = std::uint32_t{machine.environment_segment()} * 16u;
  std::size_t size = MaxEnvironmentBytes;
  if (auto block = machine.arena().BlockContaining(start)) {
    size = std::min<std::size_t>(size, block->EndLinear() - start);
  }
  std::span<const std::uint8_t> bytes = machine.memory().From(start);
  return bytes.first(std::min(size, bytes.size()));
}

platform::KeyWord ReadPromptKey(platform::Machine& machine) {
  for (;;) {
    const platform::KeyWord key = machine.keyboard().BiosReadKey();
    if (key == platform::keys::F1 || key == platform::keys::F2) return key;
  }
}

}  // namespace

void RunMikcop(platform::Machine& machine) {
  platform::RealMemory& memory = machine.memory();
  platform::DosConsole& console = machine.console();
  const std::uint16_t psp = machine.psp_segment();
  // Shrinking a program's own block cannot fail.
  machine.arena().Resize(psp, ProgramParagraphs);

  const std::optional<std::uint8_t> drive = TargetDriveOf(machine.CommandTail());
  if (!drive) {
    console.PrintString(messages::Format);
    machine.Exit(ExitRefused);
  }
  const SegOff previous = platform::interrupt::GetVector(memory, platform::interrupt::PrintScreen);
  if (HoldsInstalledSignature(HandlerBytes(memory, previous))) {
    console.PrintString(messages::AlreadyInstalled);
    machine.Exit(ExitRefused);
  }

  const SegOff stub{psp, StubOffset};
  std::span<std::uint8_t> signature =
      memory.Span(SegOff{psp, SignatureOffset}, InstalledSignature.size());
  std::copy(InstalledSignature.begin(), InstalledSignature.end(), signature.begin());
  CaptureState state{*drive, FirstCaptureLetter, SegOff{psp, FcbOffset}};
  machine.InstallInterruptHandler(platform::interrupt::PrintScreen, stub,
                                  [&machine, &state] { CaptureScreen(machine, state); });
  // However the program ends (F2, the key script running out, the window closed), the vector
  // must not go on pointing into memory DOS is about to free.
  machine.SetExitHook([&memory, previous, stub] {
    if (platform::interrupt::GetVector(memory, platform::interrupt::PrintScreen) == stub) {
      platform::interrupt::SetVector(memory, platform::interrupt::PrintScreen, previous);
    }
  });
  const std::string shell = ShellPathOf(EnvironmentBlock(machine));

  for (;;) {
    console.PrintString(messages::Prompt);
    if (ReadPromptKey(machine) == platform::keys::F2) {
      platform::interrupt::SetVector(memory, platform::interrupt::PrintScreen, previous);
      machine.Exit(ExitDone);
    }
    // Whether the shell could be started or how it ended changes nothing: the prompt comes back.
    platform::LoadAndExecute(machine, shell, EmptyTail, platform::ProgramKind::Shell);
  }
}

}  // namespace capture
