#pragma once

#include <cstdint>
#include <optional>

#include "platform/dos_error.h"
#include "platform/real_memory.h"

namespace platform {

// The DOS memory arena: a chain of memory control blocks in the machine's memory, one paragraph
// each, right before the block it describes ("M" for a block followed by another, "Z" for the
// last; owner 0 = free). The chain lives in shared memory, so every program of the machine sees
// the same blocks: a started program can tell which block an address lies in.
class DosArena {
 public:
  explicit DosArena(RealMemory& memory) : memory_(memory) {}

  // Lays out one free block from the first arena segment up to `top_segment`.
  void Format(std::uint16_t top_segment);

  struct Allocation {
    DosError error = DosError::None;
    std::uint16_t segment = 0;       // first paragraph of the block (after its control block)
    std::uint16_t largest_free = 0;  // on InsufficientMemory: the largest block DOS could give
  };

  // Allocates `paragraphs` for `owner` (a PSP segment), first fit.
  Allocation Allocate(std::uint16_t paragraphs, std::uint16_t owner);
  // Allocates the largest free block, whatever its size.
  Allocation AllocateLargest(std::uint16_t owner);
  // Grows or shrinks the block at `segment`. Growing takes from the free block that follows.
  Allocation Resize(std::uint16_t segment, std::uint16_t paragraphs);
  DosError Free(std::uint16_t segment);
  // Gives the block at `segment` to another owner.
  DosError SetOwner(std::uint16_t segment, std::uint16_t owner);
  // Frees every block of `owner`, as DOS does when a program ends.
  void FreeAllOwnedBy(std::uint16_t owner);

  struct Block {
    std::uint16_t segment = 0;
    std::uint16_t paragraphs = 0;
    std::uint16_t owner = 0;
    // One past the block's last byte, as a linear address.
    std::uint32_t EndLinear() const { return (std::uint32_t{segment} + paragraphs) * 16u; }
  };
  // The allocated block that holds the linear address, if any.
  std::optional<Block> BlockContaining(std::uint32_t linear) const;

  std::uint16_t LargestFree() const;

 private:
  struct Header {
    std::uint16_t mcb_segment;
    bool last;
    std::uint16_t owner;
    std::uint16_t paragraphs;
    std::uint16_t BlockSegment() const { return static_cast<std::uint16_t>(mcb_segment + 1); }
    std::uint32_t NextMcb() const { return std::uint32_t{mcb_segment} + 1u + paragraphs; }
  };

  std::optional<Header> ReadHeader(std::uint32_t mcb_segment) const;
  void WriteHeader(const Header& header);
  // Finds the control block of the block starting at `segment`; nullopt if no block starts there.
  std::optional<Header> FindBlock(std::uint16_t segment) const;
  void MergeFreeNeighbours();
  Allocation Split(Header header, std::uint16_t paragraphs, std::uint16_t owner);

  RealMemory& memory_;
};

}  // namespace platform
