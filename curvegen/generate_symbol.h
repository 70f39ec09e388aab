#pragma once

#include "curvegen/command_tail.h"
#include "platform/dos_arena.h"
#include "platform/real_memory.h"

// The curve generator's whole run over its caller's memory: read the working record, append the
// stored record at the output address, raise the used count and leave the answer.
namespace curvegen {

enum class GeneratorEnd {
  Stored,       // record written, used count raised, a blank in the message buffer
  Refused,      // a 40-byte message in the buffer; the used count unchanged
  Silent,       // nothing written anywhere (the buffer keeps its "$")
  PrintEstima,  // nothing written; the program prints "estima" on standard output
};

// Works on the three areas in place. The output never runs past the end of the DOS block that
// holds the output address (no allocated block there: no room at all).
GeneratorEnd GenerateSymbol(platform::RealMemory& memory, const platform::DosArena& arena,
                            const CurveAddresses& addresses);

}  // namespace curvegen
