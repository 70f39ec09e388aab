#pragma once

#include <cstdint>

#include "platform/real_memory.h"

namespace platform {

// Interrupt vectors that programs of the machine read and set, as DOS's get and set interrupt
// vector services do.
namespace interrupt {

constexpr std::uint8_t PrintScreen = 0x05;

// Where the vectors point until a program sets them: the BIOS's own routines.
constexpr SegOff BiosPrintScreenRoutine{0xF000, 0xFF54};

// A handler installed by a program is a stub in that program's memory: StubHeaderBytes that the
// machine fills (a mark and the owning process), then whatever bytes the program puts after them
// (a signature other copies of the program look for, say). The vector points at the stub.
constexpr std::uint16_t StubHeaderBytes = 8;

SegOff GetVector(const RealMemory& memory, std::uint8_t vector);
void SetVector(RealMemory& memory, std::uint8_t vector, SegOff handler);

// Fills the stub header at `stub` for the calling process.
void WriteStubHeader(RealMemory& memory, SegOff stub);
// The process that owns the stub at `stub`; 0 when it is not a stub.
int StubOwner(const RealMemory& memory, SegOff stub);

}  // namespace interrupt
}  // namespace platform
