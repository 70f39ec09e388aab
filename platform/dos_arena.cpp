/*
 * Hands out, resizes and frees memory blocks by walking and rewriting a chain of headers kept in
 * the emulated memory itself. Format has to lay out the chain before the other calls can work.
 * Each walk starts at the first arena segment and steps from header to header until the last
 * block, a bad header or the step limit. Headers are read as copies, so a change takes effect only
 * once WriteHeader stores it. Allocation and resizing share Split, while the freeing paths and
 * shrinking end by merging free neighbours.
 */
#include "platform/dos_arena.h"

#include <algorithm>

#include "platform/memory_map.h"

namespace platform {
namespace {

constexpr std::uint8_t MarkMiddle = 'M';
constexpr std::uint8_t MarkLast = 'Z';
constexpr std::uint16_t FreeOwner = 0;
// A chain longer than this is damaged (it would need more paragraphs than memory has).
constexpr int MaxBlocks = 0x10000;

}  // namespace

// The segment is taken as 32 bits because stepping past a block can exceed FFFFh. An address at or
// above the conventional top, or a byte that is neither mark, yields nothing, which is how the
// walks notice a damaged chain.
std::optional<DosArena::Header> DosArena::ReadHeader(std::uint32_t mcb_segment) const {
  if (mcb_segment >= memory_map::ConventionalTopSegment) return std::nullopt;
  std::uint32_t at = mcb_segment * 16u;
  std::uint8_t mark = memory_.Read8(at);
  if (mark != MarkMiddle && mark != MarkLast) return std::nullopt;
  return Header{static_cast<std::uint16_t>(mcb_segment), mark == MarkLast, memory_.Read16(at + 1),
                memory_.Read16(at + 3)};
}

void DosArena::WriteHeader(const Header& header) {
  std::uint32_t at = std::uint32_t{header.mcb_segment} * 16u;
  memory_.Write8(at, header.last ? MarkLast : MarkMiddle);
  memory_.Write16(at + 1, header.owner);
  memory_.Write16(at + 3, header.paragraphs);
  // The rest of the 16-byte paragraph is cleared, so nothing kept there survives a header update.
  for (std::uint32_t i = 5; i < 16; ++i) memory_.Write8(at + i, 0);
}

void DosArena::Format(std::uint16_t top_segment) {
  // The lower bound leaves room for the control block and one paragraph of memory.
  top_segment = std::clamp<std::uint16_t>(top_segment, memory_map::ArenaFirstSegment + 2,
                                          memory_map::ConventionalTopSegment);
  WriteHeader({memory_map::ArenaFirstSegment, true, FreeOwner,
               static_cast<std::uint16_t>(top_segment - memory_map::ArenaFirstSegment - 1)});
  // A kilobyte is 64 paragraphs, so a top segment of A000h is stored as 640.
  memory_.Write16(memory_map::BiosMemorySizeKb, static_cast<std::uint16_t>(top_segment / 64));
}

std::optional<DosArena::Header> DosArena::FindBlock(std::uint16_t segment) const {
  std::uint32_t mcb = memory_map::ArenaFirstSegment;
  for (int i = 0; i < MaxBlocks; ++i) {
    auto header = ReadHeader(mcb);
    if (!header) return std::nullopt;
    // Only the exact first segment matches; a segment inside a block is not found.
    if (header->BlockSegment() == segment) return header;
    if (header->last) return std::nullopt;
    mcb = header->NextMcb();
  }
  return std::nullopt;
}

void DosArena::MergeFreeNeighbours() {
  std::uint32_t mcb = memory_map::ArenaFirstSegment;
  for (int i = 0; i < MaxBlocks; ++i) {
    auto header = ReadHeader(mcb);
    if (!header || header->last) return;
    auto next = ReadHeader(header->NextMcb());
    if (!next) return;
    if (header->owner == FreeOwner && next->owner == FreeOwner) {
      header->paragraphs = static_cast<std::uint16_t>(header->paragraphs + 1 + next->paragraphs);
      header->last = next->last;
      WriteHeader(*header);
      // Staying on the same header lets a run of free blocks collapse in one pass: sizes 10, 20
      // and 30 become 31 and 30, then 62, since each absorbed control block adds a paragraph.
      continue;  // the merged block may meet another free one
    }
    mcb = header->NextMcb();
  }
}

// Cuts the block down to `paragraphs` and turns the remainder into a free block, whose control
// block costs one paragraph. From 100 paragraphs a request for 40 leaves 59 free; a request for 99
// leaves a free block of size 0. An exact fit leaves no remainder. The caller makes sure the block
// is large enough.
DosArena::Allocation DosArena::Split(Header header, std::uint16_t paragraphs, std::uint16_t owner) {
  if (header.paragraphs > paragraphs) {
    Header rest{static_cast<std::uint16_t>(header.mcb_segment + 1 + paragraphs), header.last,
                FreeOwner, static_cast<std::uint16_t>(header.paragraphs - paragraphs - 1)};
    // The remainder inherits the last mark, so it must be built before the front block gives that
    // mark up.
    WriteHeader(rest);
    header.last = false;
    header.paragraphs = paragraphs;
  }
  header.owner = owner;
  WriteHeader(header);
  return {DosError::None, header.BlockSegment(), 0};
}

DosArena::Allocation DosArena::Allocate(std::uint16_t paragraphs, std::uint16_t owner) {
  std::uint32_t mcb = memory_map::ArenaFirstSegment;
  for (int i = 0; i < MaxBlocks; ++i) {
    auto header = ReadHeader(mcb);
    if (!header) return {DosError::ArenaTrashed, 0, 0};
    if (header->owner == FreeOwner && header->paragraphs >= paragraphs) {
      return Split(*header, paragraphs, owner);
    }
    if (header->last) break;
    mcb = header->NextMcb();
  }
  // Running out of blocks is an ordinary failure that reports the best size on offer, unlike a
  // broken chain, which is reported as ArenaTrashed above.
  return {DosError::InsufficientMemory, 0, LargestFree()};
}

DosArena::Allocation DosArena::AllocateLargest(std::uint16_t owner) {
  std::uint16_t largest = LargestFree();
  // A free block of size 0 counts as no memory here.
  if (largest == 0) return {DosError::InsufficientMemory, 0, 0};
  return Allocate(largest, owner);
}

DosArena::Allocation DosArena::Resize(std::uint16_t segment, std::uint16_t paragraphs) {
  auto header = FindBlock(segment);
  if (!header || header->owner == FreeOwner) return {DosError::InvalidBlock, 0, 0};
  if (paragraphs <= header->paragraphs) {
    Split(*header, paragraphs, header->owner);
    // The piece cut off may border a free block, and the two must become one to be usable
    // together.
    MergeFreeNeighbours();
    return {DosError::None, segment, 0};
  }
  std::uint32_t available = header->paragraphs;
  if (!header->last) {
    auto next = ReadHeader(header->NextMcb());
    // The follower's control block becomes usable as well: a block of 10 before a free one of 20
    // can grow to 31. Asking for 15 then leaves 15 free.
    if (next && next->owner == FreeOwner) available += 1u + next->paragraphs;
    if (available >= paragraphs) {
      header->paragraphs = static_cast<std::uint16_t>(available);
      // `next` holds a value here: the request exceeds the old size, so `available` can only
      // suffice if a free follower was added.
      header->last = next->last;
      return Split(*header, paragraphs, header->owner);
    }
  }
  // Nothing has been written at this point, so the block keeps its size and contents.
  return {DosError::InsufficientMemory, 0, static_cast<std::uint16_t>(available)};
}

DosError DosArena::Free(std::uint16_t segment) {
  auto header = FindBlock(segment);
  if (!header || header->owner == FreeOwner) return DosError::InvalidBlock;
  header->owner = FreeOwner;
  WriteHeader(*header);
  MergeFreeNeighbours();
  return DosError::None;
}

DosError DosArena::SetOwner(std::uint16_t segment, std::uint16_t owner) {
  auto header = FindBlock(segment);
  if (!header || header->owner == FreeOwner) return DosError::InvalidBlock;
  header->owner = owner;
  WriteHeader(*header);
  return DosError::None;
}

void DosArena::FreeAllOwnedBy(std::uint16_t owner) {
  std::uint32_t mcb = memory_map::ArenaFirstSegment;
  for (int i = 0; i < MaxBlocks; ++i) {
    auto header = ReadHeader(mcb);
    if (!header) break;
    // Blocks are only marked free during the walk; one merge afterwards joins them all.
    if (header->owner == owner) {
      header->owner = FreeOwner;
      WriteHeader(*header);
    }
    if (header->last) break;
    mcb = header->NextMcb();
  }
  MergeFreeNeighbours();
}

std::optional<DosArena::Block> DosArena::BlockContaining(std::uint32_t linear) const {
  std::uint32_t mcb = memory_map::ArenaFirstSegment;
  for (int i = 0; i < MaxBlocks; ++i) {
    auto header = ReadHeader(mcb);
    if (!header) return std::nullopt;
    std::uint32_t start = std::uint32_t{header->BlockSegment()} * 16u;
    std::uint32_t end = start + std::uint32_t{header->paragraphs} * 16u;
    // The end is exclusive, and control blocks lie outside every range, so an address within one
    // belongs to no block.
    if (linear >= start && linear < end) {
      if (header->owner == FreeOwner) return std::nullopt;
      return Block{header->BlockSegment(), header->paragraphs, header->owner};
    }
    if (header->last) return std::nullopt;
    mcb = header->NextMcb();
  }
  return std::nullopt;
}

std::uint16_t DosArena::LargestFree() const {
  std::uint16_t largest = 0;
  std::uint32_t mcb = memory_map::ArenaFirstSegment;
  for (int i = 0; i < MaxBlocks; ++i) {
    auto header = ReadHeader(mcb);
    // With a damaged chain the result covers just the blocks before the damage.
    if (!header) break;
    if (header->owner == FreeOwner) largest = std::max(largest, header->paragraphs);
    if (header->last) break;
    mcb = header->NextMcb();
  }
  return largest;
}

}  // namespace platform
