#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ostream>

#include "tools/mikprint/arguments.h"

namespace tools::mikprint {

constexpr int ExitDone = 0;
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;

// The longest stream read; a longer one is refused.
constexpr std::size_t MaxStreamBytes = std::size_t{512} << 20;

// The most pixels of all a job's pages together (80 A4 pages at 720 dots per inch, 5,000 at
// the editor's 120 x 72); the pages past it are left out, and that is said.
constexpr std::uint64_t MaxJobPixels = std::uint64_t{1} << 32;

// -n tries OUT, OUT-2, ... up to OUT-MaxNewNames.
constexpr int MaxNewNames = 1000;

// Reads the stream (the named file, or `standard_input`), renders its pages and writes them
// where the command says. Problems go to `err`, prefixed "mikprint: "; returns the exit status.
int RunPrintJob(const Command& command, std::FILE* standard_input, std::ostream& err);

}  // namespace tools::mikprint
