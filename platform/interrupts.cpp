/*
 * Reads and writes interrupt vectors in the machine's memory, offset word first and segment word
 * after it, and marks handler stubs with their owning process. WriteStubHeader puts a four-byte
 * mark before the process id, and StubOwner trusts the id only after it has found that mark.
 */
#include "platform/interrupts.h"

#include <unistd.h>

#include "platform/memory_map.h"

namespace platform::interrupt {
namespace {

constexpr std::uint8_t StubMark[4] = {'I', 'S', 'R', 0xCF};  // CFh is IRET, as a real stub ends

}  // namespace

SegOff GetVector(const RealMemory& memory, std::uint8_t vector) {
  std::uint32_t at = memory_map::VectorAddress(vector);
  return {memory.Read16(at + 2), memory.Read16(at)};
}

void SetVector(RealMemory& memory, std::uint8_t vector, SegOff handler) {
  std::uint32_t at = memory_map::VectorAddress(vector);
  memory.Write16(at, handler.offset);
  memory.Write16(at + 2, handler.segment);
}

void WriteStubHeader(RealMemory& memory, SegOff stub) {
  std::uint32_t at = stub.Linear();
  for (std::uint32_t i = 0; i < 4; ++i) memory.Write8(at + i, StubMark[i]);
  memory.Write32(at + 4, static_cast<std::uint32_t>(getpid()));
}

int StubOwner(const RealMemory& memory, SegOff stub) {
  std::uint32_t at = stub.Linear();
  // A vector may point anywhere, so a header that would run past the end of memory counts as no
  // stub.
  if (at + StubHeaderBytes > MachineMemoryBytes) return 0;
  for (std::uint32_t i = 0; i < 4; ++i) {
    if (memory.Read8(at + i) != StubMark[i]) return 0;
  }
  return static_cast<int>(memory.Read32(at + 4));
}

}  // namespace platform::interrupt
