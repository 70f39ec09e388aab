#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/real_memory.h"

// The six numbers on the curve generator's command line.
namespace curvegen {

// Where the three areas of the caller lie.
struct CurveAddresses {
  platform::SegOff input;    // the working record; its used-count word lies just before it
  platform::SegOff output;   // where the stored record goes (the caller's used count)
  platform::SegOff message;  // the message buffer, "$"-filled by the caller
};

// Reads six decimal numbers from the tail text (PSP:80h: the length byte, then the text). Each
// is read as an integer: leading white space skipped, an optional sign, digits; the value is
// taken modulo 2^16. A number that is missing or has no digits reads as 0.
// Their order: input offset, input segment, output offset, output segment, message offset,
// message segment.
CurveAddresses ParseCommandTail(std::span<const std::uint8_t> tail);

}  // namespace curvegen
