#pragma once

#include <ostream>

#include "tools/mikpanel/arguments.h"

namespace tools::mikpanel {

// Exit statuses of the tool.
constexpr int ExitDone = 0;
constexpr int ExitFailed = 1;  // unreadable, damaged or refused files
constexpr int ExitUsage = 2;   // bad arguments

// Runs one command, printing results on `out` and problems (prefixed "mikpanel: ") on `err`;
// returns the exit status.
int RunCommand(const Command& command, std::ostream& out, std::ostream& err);

}  // namespace tools::mikpanel
