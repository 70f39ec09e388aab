#pragma once

#include <cstdint>
#include <span>
#include <string>

// The system's print spooler, lp.
namespace tools::mikprint {

// Runs `lp` (found along PATH) with `-d queue` when a queue is named, feeding it `document` on
// its standard input, and waits for it. Returns an empty string when it took the document,
// otherwise why not.
std::string SendToSpooler(std::span<const std::uint8_t> document, const std::string& queue);

}  // namespace tools::mikprint
