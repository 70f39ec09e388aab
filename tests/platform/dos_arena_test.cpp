/*
 * Exercises the DOS memory arena, a chain of control blocks kept in emulated memory, through
 * allocation, freeing, resizing and address lookup. The fixture formats it up to 640 KiB before
 * each test, and sizes and segments count 16-byte paragraphs. A control block takes one paragraph
 * in front of the memory it describes, which is where the + 1 and - 1 terms in the expected values
 * come from.
 */
#include "platform/dos_arena.h"

#include <gtest/gtest.h>

#include "platform/memory_map.h"

namespace platform {
namespace {

class DosArenaTest : public ::testing::Test {
 protected:
  // Declared before the arena that is built on it, since members are initialised in declaration
  // order.
  RealMemory memory = RealMemory::Create();
  DosArena arena{memory};
  static constexpr std::uint16_t Owner = 0x0200;
  // Paragraphs between the first control block and 640 KiB, less the control block itself.
  static constexpr std::uint16_t WholeArena =
      memory_map::ConventionalTopSegment - memory_map::ArenaFirstSegment - 1;

  void SetUp() override { arena.Format(memory_map::ConventionalTopSegment); }
};

TEST_F(DosArenaTest, AllocatesFirstFitRightAfterEachControlBlock) {
  auto first = arena.Allocate(100, Owner);
  auto second = arena.Allocate(50, Owner);
  ASSERT_EQ(first.error, DosError::None);
  ASSERT_EQ(second.error, DosError::None);
  EXPECT_EQ(first.segment, memory_map::ArenaFirstSegment + 1);
  EXPECT_EQ(second.segment, first.segment + 100 + 1);
  EXPECT_EQ(arena.LargestFree(), WholeArena - 100 - 1 - 50 - 1);
}

TEST_F(DosArenaTest, RefusesTooLargeAndReportsLargestFree) {
  auto refused = arena.Allocate(0xF000, Owner);
  EXPECT_EQ(refused.error, DosError::InsufficientMemory);
  EXPECT_EQ(refused.largest_free, WholeArena);
}

TEST_F(DosArenaTest, FreeMergesNeighboursSoTheWholeArenaComesBack) {
  auto a = arena.Allocate(10, Owner);
  auto b = arena.Allocate(20, Owner);
  auto c = arena.Allocate(30, Owner);
  EXPECT_EQ(arena.Free(b.segment), DosError::None);
  EXPECT_EQ(arena.Free(a.segment), DosError::None);
  // 10 and 20 paragraphs plus the control block between them make 31, so the request fits here
  // only when the holes were joined.
  EXPECT_EQ(arena.Allocate(31, Owner).segment, a.segment);  // the two merged holes
  EXPECT_EQ(arena.Free(a.segment), DosError::None);
  EXPECT_EQ(arena.Free(c.segment), DosError::None);
  EXPECT_EQ(arena.LargestFree(), WholeArena);
  EXPECT_EQ(arena.Free(c.segment), DosError::InvalidBlock);
}

TEST_F(DosArenaTest, ResizeShrinksAndGrowsInPlace) {
  auto program = arena.AllocateLargest(Owner);
  ASSERT_EQ(program.error, DosError::None);
  EXPECT_EQ(arena.Resize(program.segment, 7168).error, DosError::None);
  auto panel = arena.Allocate(2560, Owner);
  EXPECT_EQ(panel.segment, program.segment + 7168 + 1);
  auto grow = arena.Resize(program.segment, 8000);
  EXPECT_EQ(grow.error, DosError::InsufficientMemory);
  // The panel block follows directly, so the program cannot grow past the 7168 paragraphs it has;
  // the panel has free memory behind it and can.
  EXPECT_EQ(grow.largest_free, 7168);
  EXPECT_EQ(arena.Resize(panel.segment, 4000).error, DosError::None);
}

TEST_F(DosArenaTest, LoweredTopMakesAllocationsFail) {
  arena.Format(0x2000);
  // 0x2000 paragraphs of 16 bytes are 131,072 bytes, or 128 KiB.
  EXPECT_EQ(memory.Read16(memory_map::BiosMemorySizeKb), 128);
  EXPECT_EQ(arena.Allocate(0x2000, Owner).error, DosError::InsufficientMemory);
  EXPECT_EQ(arena.Allocate(0x1000, Owner).error, DosError::None);
}

TEST_F(DosArenaTest, FindsTheBlockHoldingAnAddressAndFreesAProgramsBlocks) {
  auto mine = arena.Allocate(16, Owner);
  auto other = arena.Allocate(16, 0x0300);
  // 16 paragraphs are 256 bytes, so offset 255 is the last byte inside; EndLinear() is one past
  // it.
  auto block = arena.BlockContaining(mine.segment * 16u + 255);
  ASSERT_TRUE(block.has_value());
  EXPECT_EQ(block->segment, mine.segment);
  EXPECT_EQ(block->EndLinear(), (mine.segment + 16u) * 16u);
  EXPECT_FALSE(arena.BlockContaining(mine.segment * 16u - 1).has_value());  // the control block
  arena.FreeAllOwnedBy(0x0300);
  EXPECT_FALSE(arena.BlockContaining(other.segment * 16u).has_value());
  EXPECT_TRUE(arena.BlockContaining(mine.segment * 16u).has_value());
}

TEST_F(DosArenaTest, DamagedChainIsReportedNotFollowed) {
  // The first byte of a DOS control block is its 'M' or 'Z' mark, so any other letter breaks the
  // chain.
  memory.Write8(memory_map::ArenaFirstSegment * 16u, 'X');
  EXPECT_EQ(arena.Allocate(1, Owner).error, DosError::ArenaTrashed);
}

}  // namespace
}  // namespace platform
