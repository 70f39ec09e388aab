#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/display_backend.h"
#include "platform/key_script.h"
#include "platform/key_words.h"

namespace platform {

class Machine;

// The BIOS keyboard: the 15-key type-ahead buffer in the BIOS data area, shared by every
// program of the machine, and the sources that fill it - the window, the terminal before any
// video mode is set, or the key script.
class Keyboard : public InputSink {
 public:
  explicit Keyboard(Machine& machine);

  // BIOS read key: waits for a key and takes it from the buffer.
  KeyWord BiosReadKey();
  // BIOS key status: the next key without taking it; nullopt when none is waiting. Looks at
  // what the user typed meanwhile but never waits.
  std::optional<KeyWord> BiosKeyWaiting();
  // Empties the type-ahead buffer (of a key script's keys only those typed ahead can be in it:
  // the others are typed only when asked for).
  void FlushTypeAhead();
  // Takes a waiting Ctrl-C out of the buffer, if the next key is one (DOS's check for Ctrl-C).
  bool TakeWaitingCtrlC();
  // Takes the next key already in the buffer, without looking at any source or waiting;
  // nullopt when none is there. For a terminal that takes the keyboard over.
  std::optional<KeyWord> TakeWaitingKey();

  // What happens when the user closes the window: a program that installs a handler answers it
  // (the editor asks its exit question); without one the program ends.
  void SetCloseHandler(std::function<void()> handler);
  // What happens when SIGTERM, SIGHUP or SIGINT arrives: the handler runs the next time the
  // program waits for the user, and is expected to end the program (the editor keeps its
  // drawing first). Installing one starts the signal watch.
  void SetTerminationHandler(std::function<void()> handler);
  // Runs the termination handler when one of the signals has arrived. Key waits and key
  // checks call it; a long loop that asks for no key (the text import) calls it between steps.
  void AnswerTermination();
  // Work a program does while it waits for the user, before the wait and after the screen is
  // shown: the hook returns how many milliseconds later it wants to run again, or a negative
  // number for not before the user does something.
  void SetIdleHook(std::function<int()> hook);

  // InputSink: where the display back end delivers the user's input.
  void KeyTyped(KeyWord key) override;
  // Does what a key script's step asks: types its key, moves or clicks the mouse, presses
  // Print Screen, or closes the window.
  void TypeScriptStep(const ScriptStep& step);
  void PrintScreenPressed() override;
  void CloseRequested() override;
  void MouseMoved(int x, int y) override;
  void MouseButton(int button, bool down) override;

  // Waits until the user does something - types a key, moves the mouse, presses a button -
  // taking it from whichever source this program has (one step of a key script).
  void WaitForActivity();

 private:
  bool BufferEmpty() const;
  std::optional<KeyWord> PeekBuffer() const;
  // Takes the next key; a key the script typed ahead after it lands at once.
  KeyWord TakeFromBuffer();
  void LandKeyTypedAhead();
  // Waits until the buffer holds a key, taking it from whichever source this program has.
  void WaitForKey();
  void TypeNextScriptStep();
  void WaitForTerminalKey();
  // Waits for the program that shows the window, looking again at least every `idle_ms`.
  void WaitForKeyFromDisplayOwner(int idle_ms);
  void AnswerCloseRequest();
  int RunIdleHook();
  // Shows the screen, then runs the idle hook; what the hook returns.
  int PresentThenRunIdleHook();

  Machine& machine_;
  std::function<void()> close_handler_;
  std::function<void()> termination_handler_;
  std::function<int()> idle_hook_;
};

}  // namespace platform
