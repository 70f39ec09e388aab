#pragma once

#include <cstdio>
#include <ostream>

#include "tools/mikprint/arguments.h"

namespace tools::mikprint {

constexpr int ExitDone = 0;
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;

// The longest stream read; a longer one is refused.
constexpr std::size_t MaxStreamBytes = std::size_t{512} << 20;

// Reads the stream (the named file, or `standard_input`), renders its pages and writes them
// where the command says. Problems go to `err`, prefixed "mikprint: "; returns the exit status.
int RunPrintJob(const Command& command, std::FILE* standard_input, std::ostream& err);

}  // namespace tools::mikprint
