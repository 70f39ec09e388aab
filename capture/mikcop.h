#pragma once

namespace platform {
class Machine;
}

namespace capture {

// MIKCOP from start to end: shrinks its block to 2 KB, checks the command tail for the target
// drive, refuses to install twice, points the Print Screen vector at its capture handler and
// then offers F1 (start the shell named by COMSPEC, and offer again when it ends) and F2 (put
// the previous vector back and end with code 0). A bad command tail or a copy already installed
// prints its message and ends with code 1, changing nothing.
[[noreturn]] void RunMikcop(platform::Machine& machine);

}  // namespace capture
