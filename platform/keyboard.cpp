#include "platform/keyboard.h"

#include <algorithm>
#include <atomic>

#include "platform/dos_console.h"
#include "platform/machine.h"
#include "platform/memory_map.h"
#include "platform/shared_wait.h"
#include "platform/terminal.h"
#include "platform/termination_signals.h"

namespace platform {
namespace {

namespace mm = memory_map;

// A program waiting for a key that another program's window delivers looks again this often
// for a closed window or a display owner that went away.
constexpr int DisplayOwnerPollMs = 200;

// The ring pointers are read and written by several processes, so each access goes through an
// atomic view of the word in shared memory.
std::atomic_ref<std::uint16_t> SharedWord(RealMemory& memory, std::uint32_t linear) {
  return std::atomic_ref<std::uint16_t>(*reinterpret_cast<std::uint16_t*>(memory.Bytes() + linear));
}

// Pointers are byte offsets from the BIOS data area and a key takes two bytes; the end offset is
// never a slot itself but wraps to the start.
std::uint16_t NextSlot(std::uint16_t slot) {
  slot = static_cast<std::uint16_t>(slot + 2);
  return slot == mm::BiosKeyboardRingEnd ? mm::BiosKeyboardRingStart : slot;
}

}  // namespace

Keyboard::Keyboard(Machine& machine) : machine_(machine) {}

bool Keyboard::BufferEmpty() const { return !PeekBuffer().has_value(); }

std::optional<KeyWord> Keyboard::PeekBuffer() const {
  RealMemory& memory = machine_.memory();
  std::uint16_t head = SharedWord(memory, mm::BiosKeyboardHead).load();
  std::uint16_t tail = SharedWord(memory, mm::BiosKeyboardTail).load();
  // Equal pointers mean empty, which is why KeyTyped never fills the last free slot.
  if (head == tail) return std::nullopt;
  return memory.Read16(mm::BiosData + head);
}

// The buffer must not be empty: the slot is read without a check.
KeyWord Keyboard::TakeFromBuffer() {
  RealMemory& memory = machine_.memory();
  auto head = SharedWord(memory, mm::BiosKeyboardHead);
  std::uint16_t slot = head.load();
  KeyWord key = memory.Read16(mm::BiosData + slot);
  head.store(NextSlot(slot));
  // Done after the head has moved, so the slot just freed is available to the key typed ahead.
  LandKeyTypedAhead();
  return key;
}

// Lands one step at most. With A, Ahead:B, Ahead:C in the script, reading A lands B, and only
// reading B lands C.
void Keyboard::LandKeyTypedAhead() {
  std::optional<ScriptStep> step = machine_.PeekScriptStep();
  if (!step || step->kind != ScriptStep::Kind::KeyAhead) return;
  machine_.NextScriptStep();
  KeyTyped(step->key);
}

void Keyboard::KeyTyped(KeyWord key) {
  RealMemory& memory = machine_.memory();
  auto tail = SharedWord(memory, mm::BiosKeyboardTail);
  std::uint16_t slot = tail.load();
  std::uint16_t next = NextSlot(slot);
  if (next == SharedWord(memory, mm::BiosKeyboardHead).load()) {
    machine_.RingBell();  // the buffer is full: the BIOS beeps and drops the key
    return;
  }
  // The key is stored before the tail moves past it; in the other order a reader could see the new
  // tail and take a stale word.
  memory.Write16(mm::BiosData + slot, key);
  tail.store(next);
  BumpAndWake(memory.Bytes() + mm::ControlKeySequence);
}

void Keyboard::PrintScreenPressed() { machine_.PrintScreen(); }

void Keyboard::CloseRequested() {
  machine_.SetControlFlag(mm::FlagCloseRequested, true);
  BumpAndWake(machine_.memory().Bytes() + mm::ControlKeySequence);
}

void Keyboard::MouseMoved(int x, int y) {
  RealMemory& memory = machine_.memory();
  memory.Write16(mm::ControlMouseX, static_cast<std::uint16_t>(x));
  memory.Write16(mm::ControlMouseY, static_cast<std::uint16_t>(y));
  BumpAndWake(memory.Bytes() + mm::ControlKeySequence);
}

void Keyboard::MouseButton(int button, bool down) {
  if (button < 0 || button > 2) return;
  RealMemory& memory = machine_.memory();
  auto bit = static_cast<std::uint8_t>(1u << button);
  std::uint8_t held = memory.Read8(mm::ControlMouseButtons);
  // Only a change from up to down counts as a press, so a repeated "down" for a held button leaves
  // the count alone. Button 1 uses bit 2 and the 16-bit count two bytes after button 0's.
  if (down && (held & bit) == 0) {
    std::uint32_t count_at = mm::ControlMousePresses + 2u * static_cast<std::uint32_t>(button);
    memory.Write16(count_at, static_cast<std::uint16_t>(memory.Read16(count_at) + 1));
  }
  memory.Write8(mm::ControlMouseButtons,
                static_cast<std::uint8_t>(down ? held | bit : held & ~bit));
  BumpAndWake(memory.Bytes() + mm::ControlKeySequence);
}

void Keyboard::SetCloseHandler(std::function<void()> handler) {
  close_handler_ = std::move(handler);
}

void Keyboard::SetTerminationHandler(std::function<void()> handler) {
  termination_handler_ = std::move(handler);
  // The wait word is handed over before the signal watch starts, so it is in place when the first
  // signal is watched for.
  SetKeyWaitWord(machine_.memory().Bytes() + mm::ControlKeySequence);
  WatchTerminationSignals();
}

void Keyboard::AnswerTermination() {
  if (termination_handler_ && TerminationRequested()) termination_handler_();
}

void Keyboard::SetIdleHook(std::function<int()> hook) { idle_hook_ = std::move(hook); }

int Keyboard::RunIdleHook() { return idle_hook_ ? idle_hook_() : -1; }

void Keyboard::AnswerCloseRequest() {
  // Without a handler the program ends and leaves the request for the program that started
  // it, which answers it when it next waits for a key.
  if (!close_handler_) machine_.Exit(0);
  // Cleared before the handler runs, since a handler that asks the user something waits for keys
  // itself and would otherwise meet the same request again.
  machine_.SetControlFlag(mm::FlagCloseRequested, false);
  close_handler_();
}

int Keyboard::PresentThenRunIdleHook() {
  // The idle hook may write files (the recovery copy, flushed to the disk): what the user typed
  // shows first, so slow storage never holds up the picture.
  machine_.PresentScreen();
  return RunIdleHook();
}

void Keyboard::TypeNextScriptStep() {
  std::optional<ScriptStep> step = machine_.NextScriptStep();
  if (!step) {
    machine_.SetControlFlag(mm::FlagScriptExhausted, true);
    machine_.Exit(0);
  }
  TypeScriptStep(*step);
}

void Keyboard::TypeScriptStep(const ScriptStep& step) {
  switch (step.kind) {
    case ScriptStep::Kind::PrintScreen:
      machine_.PrintScreen();
      return;
    case ScriptStep::Kind::Close:
      CloseRequested();  // as the window delivers its close button
      return;
    case ScriptStep::Kind::MouseMove:
      MouseMoved(step.x, step.y);
      return;
    case ScriptStep::Kind::MouseClick:
      MouseButton(step.button, true);
      MouseButton(step.button, false);
      return;
    case ScriptStep::Kind::Key:
    case ScriptStep::Kind::KeyAhead:  // asked for before the key before it was read
      KeyTyped(step.key);
      return;
  }
}

void Keyboard::WaitForTerminalKey() {
  bool interrupted = false;
  std::optional<KeyWord> key = terminal::ReadKey(&interrupted);
  // A signal broke off the read, so there is no key yet; WaitForKey loops and asks again.
  if (interrupted) {
    machine_.RunPendingSignals();
    return;
  }
  if (!key) machine_.Exit(0);  // end of input: nobody is left to type
  KeyTyped(*key);
}

void Keyboard::WaitForKeyFromDisplayOwner(int idle_ms) {
  std::uint8_t* sequence = machine_.memory().Bytes() + mm::ControlKeySequence;
  // The sequence is read before the checks: input that arrives after them has changed it already,
  // so the wait returns at once and no wakeup is lost.
  std::uint32_t seen = LoadShared(sequence);
  if (!BufferEmpty() || machine_.ControlFlag(mm::FlagCloseRequested)) return;
  // A negative idle time polls every 200 ms; 50 stays 50, and 1000 is cut to 200.
  WaitWhileUnchanged(sequence, seen,
                     idle_ms < 0 ? DisplayOwnerPollMs : std::min(idle_ms, DisplayOwnerPollMs));
  machine_.RunPendingSignals();
}

void Keyboard::WaitForActivity() {
  if (!BufferEmpty()) return;
  AnswerTermination();
  if (machine_.ControlFlag(mm::FlagCloseRequested)) {
    AnswerCloseRequest();
  } else if (machine_.HasKeyScript()) {
    PresentThenRunIdleHook();
    TypeNextScriptStep();
  } else if (machine_.InConsole()) {
    WaitForTerminalKey();
  } else if (DisplayBackend* display = machine_.display()) {
    display->WaitForInput(*this, PresentThenRunIdleHook());
  } else {
    WaitForKeyFromDisplayOwner(RunIdleHook());
  }
}

void Keyboard::WaitForKey() {
  while (BufferEmpty()) WaitForActivity();
}

KeyWord Keyboard::BiosReadKey() {
  machine_.FlushPrinter();
  WaitForKey();
  KeyWord key = TakeFromBuffer();
  // Ctrl-C typed while a program with a Ctrl-C handler waits in the BIOS is taken as DOS would
  // take it at that program's next console call, so the handler runs at once.
  if (key == keys::CtrlC && machine_.console().HasCtrlCHandler()) machine_.console().RaiseCtrlC();
  return key;
}

std::optional<KeyWord> Keyboard::BiosKeyWaiting() {
  // The loops that only look for a key (printing's and macro playback's checks for Esc) may
  // never wait for one: the request is answered here too.
  AnswerTermination();
  if (BufferEmpty() && !machine_.HasKeyScript() && !machine_.InConsole()) {
    if (DisplayBackend* display = machine_.display()) {
      machine_.PresentScreen();
      display->WaitForInput(*this, 0);
    }
  }
  return PeekBuffer();
}

void Keyboard::FlushTypeAhead() {
  RealMemory& memory = machine_.memory();
  // Moving the head up to the tail empties the ring without touching the stored keys.
  SharedWord(memory, mm::BiosKeyboardHead).store(SharedWord(memory, mm::BiosKeyboardTail).load());
}

std::optional<KeyWord> Keyboard::TakeWaitingKey() {
  if (BufferEmpty()) return std::nullopt;
  return TakeFromBuffer();
}

bool Keyboard::TakeWaitingCtrlC() {
  std::optional<KeyWord> next = PeekBuffer();
  // Only the character code is compared, so the scan code does not matter here, unlike in
  // BiosReadKey.
  if (!next || KeyChar(*next) != 0x03) return false;
  TakeFromBuffer();
  return true;
}

}  // namespace platform
