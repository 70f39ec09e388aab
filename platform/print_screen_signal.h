#pragma once

namespace platform {

// The signal by which one program of the machine asks another to run its Print Screen handler
// (the capture utility, while a program under its shell presses the key). The signal handler
// notes the request and writes a byte to a pipe, so a wait that polls the pipe together with
// what it waits for cannot sleep through a request that came just before the wait began.

// Creates the pipe and installs the handler, without SA_RESTART so that waits return early.
void InstallPrintScreenSignal();
// True when a request came since the last call; empties the pipe.
bool TakePrintScreenSignal();
// Readable while a request waits to be taken; -1 when the signal is not installed.
int PrintScreenSignalDescriptor();

}  // namespace platform
