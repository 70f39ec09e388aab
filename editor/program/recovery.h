#pragma once

namespace editor {
struct Editor;
}

// The recovery copy of a drawing with changes (the undo history's current drawing): kept while
// the editor waits for a key, written when the editor ends any way but its exit sequence (a signal, a lost window, the end
// of a key script), offered back at the next start.
namespace editor::program {

// Turns the recovery copy on for the program's editor: takes this process's lock in the
// recovery folder and installs the idle hook, the termination handler and the exit step.
// Editors made for tests never call it.
void StartRecovery(Editor& editor);

// At start-up, after the picture and the first state reset: each copy left by an editor that
// no longer runs is offered with "Recuperar o desenho interrompido (S/N)?"; S loads it as the
// panel, with its name and window, marked as changed; N moves it aside under a dated name.
void OfferRecovery(Editor& editor);

// The exit sequence is ending the program: nothing is kept.
void EndRecoveryCleanly(Editor& editor);

// The program ends (any way: the exit sequence, a signal, the end of a key script): unless the
// exit sequence ran, a drawing with changes is written to the copy, which stays for the next
// start; otherwise the copy goes. The lock file goes either way.
void KeepRecoveryCopyAtExit(Editor& editor);

}  // namespace editor::program
