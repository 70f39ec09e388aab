#pragma once

#include <cstdint>

// SIGTERM, SIGHUP and SIGINT (logout, a closed terminal, a kill) as a request that a program
// answers the next time it waits, instead of an end that loses its work. Without the watch the
// signals keep their default action.
namespace platform {

// Installs the handlers and the thread that wakes the waiting program; once per process.
void WatchTerminationSignals();
// True once one of the signals arrived.
bool TerminationRequested();
// The signal that arrived, 0 for none.
int TerminationSignal();
// A descriptor that turns readable once one of the signals arrived (and stays so), for waits
// that poll descriptors; -1 before the watch is installed.
int TerminationDescriptor();

// What wakes the program when a signal arrives, from the watch thread (never from the signal
// handler): the shared word a key wait sleeps on, bumped and woken, and a function of the window
// that posts it an event. Either may be null.
void SetKeyWaitWord(std::uint8_t* word);
using DisplayWaker = void (*)();
void SetDisplayWaker(DisplayWaker waker);

}  // namespace platform
