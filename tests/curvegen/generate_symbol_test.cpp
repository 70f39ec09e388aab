/*
 * Runs the generator against simulated real-mode memory laid out as its caller would have it, and
 * checks both its answer and what it leaves untouched. Lay places the used count, the working
 * record and the message buffer in one block and a patterned library in another, then takes a
 * snapshot of the whole memory. GenerateSymbol gets three addresses, appends the stored record at
 * the output address and raises the used count, or refuses with a message. Tests call Lay before
 * Addresses, because the output offset is read from the used count.
 */
#include "curvegen/generate_symbol.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "curvegen/messages.h"
#include "curvegen/record_builder.h"
#include "formats/symbol_record.h"
#include "platform/memory_map.h"
#include "tests/curvegen/working_record.h"

namespace curvegen {
namespace {

using formats::SymbolEntry;
using platform::SegOff;
using test::Segment;
using test::WorkingRecord;

constexpr std::uint16_t Owner = 0x0200;
constexpr std::size_t PointsAreaBytes = 16384;
constexpr std::size_t MessageBufferBytes = 50;

// The caller's side as the editor lays it out: in its data block the used count, the working
// record right after it and a "$"-filled message buffer; the points area in a block of its own.
class GenerateSymbolTest : public ::testing::Test {
 protected:
  platform::RealMemory memory = platform::RealMemory::Create();
  // Declared after memory, which it is built on: members are initialised in the order of their
  // declaration.
  platform::DosArena arena{memory};
  std::uint16_t data_segment = 0;
  std::uint16_t points_segment = 0;
  static constexpr std::uint16_t UsedCountOffset = 0x0100;
  // The generator is given no address for the used count; it takes the word just before the
  // record, so the two must stay adjacent.
  static constexpr std::uint16_t RecordOffset = UsedCountOffset + 2;
  static constexpr std::uint16_t MessageOffset = 0x3000;

  void SetUp() override {
    arena.Format(platform::memory_map::ConventionalTopSegment);
    data_segment = arena.Allocate(0x0400, Owner).segment;
    points_segment = arena.Allocate(PointsAreaBytes / 16, Owner).segment;
    // Whatever follows the points area must survive every run.
    arena.Allocate(0x10, Owner);
    ASSERT_NE(points_segment, 0);
  }

  // Lays the record and a library of `used` bytes (a recognisable pattern), fills the buffer.
  void Lay(const std::vector<std::uint8_t>& record, std::uint16_t used) {
    memory.Write16(SegOff{data_segment, UsedCountOffset}, used);
    std::copy(record.begin(), record.end(),
              memory.From(SegOff{data_segment, RecordOffset}).begin());
    auto area = memory.Span(SegOff{points_segment, 0}, PointsAreaBytes);
    // Neighbouring bytes differ and the pattern repeats after 256 bytes, so library bytes that
    // were overwritten or shifted show up.
    for (std::size_t i = 0; i < area.size(); ++i) area[i] = static_cast<std::uint8_t>(i * 7 + 1);
    auto buffer = Buffer();
    std::fill(buffer.begin(), buffer.end(), '$');
    // Taken last, so that ChangedBytes counts what the generator writes and not the laying itself.
    pristine.assign(memory.Bytes(), memory.Bytes() + platform::MachineMemoryBytes);
  }

  // The used count serves as the output offset: with 100 bytes used, the new record goes to offset
  // 100 of the points area.
  CurveAddresses Addresses() const {
    return {
        {data_segment, RecordOffset}, {points_segment, UsedCount()}, {data_segment, MessageOffset}};
  }
  std::uint16_t UsedCount() const { return memory.Read16(SegOff{data_segment, UsedCountOffset}); }
  std::span<std::uint8_t> Buffer() {
    return memory.Span(SegOff{data_segment, MessageOffset}, MessageBufferBytes);
  }
  std::string BufferText() {
    auto buffer = Buffer();
    return std::string(buffer.begin(), buffer.end());
  }
  // The bytes that differ from the memory as laid.
  std::size_t ChangedBytes() const {
    std::size_t changed = 0;
    for (std::size_t i = 0; i < pristine.size(); ++i) changed += memory.Bytes()[i] != pristine[i];
    return changed;
  }
  // The whole buffer after a refusal: the text padded with blanks, a bell, and the "$" filling
  // that the generator must leave in the rest.
  static std::string MessageForm(std::string_view text) {
    std::string form(text);
    form.resize(MessageTextBytes, ' ');
    form += '\a';
    form.resize(MessageBufferBytes, '$');
    return form;
  }

  std::vector<std::uint8_t> pristine;
};

// Stored, this becomes 84 entries. The smoothed strokes of 3 and 4 pieces give 11 points a piece
// and a last one, 34 and 45; the straight stroke keeps its 3 points, and 2 separators stand
// between the strokes.
const std::vector<Segment> Mixed = {
    {1, {{1000, 1000}, {2000, 3000}, {3000, 1000}, {4000, 3000}}},
    {0, {{5000, 1000}, {6000, 2000}, {7000, 1000}}},
    {1, {{8000, 1000}, {9000, 2000}, {10000, 1000}, {11000, 2000}, {12000, 1000}}},
};

TEST_F(GenerateSymbolTest, AppendsTheRecordRaisesTheUsedCountAndAnswersWithABlank) {
  const auto record = WorkingRecord("MISTO", Mixed);
  Lay(record, 100);
  ASSERT_EQ(GenerateSymbol(memory, arena, Addresses()), GeneratorEnd::Stored);

  std::vector<std::uint8_t> expected(PointsAreaBytes);
  // The same record built into a separate buffer gives the expected bytes, so this test is about
  // where the record lands and not about the shape of the curve. It takes 28 + 84 x 4 = 364 bytes,
  // which raises the used count to 464.
  BuildResult built = BuildStoredRecord(record, expected);
  ASSERT_EQ(built.record_bytes, formats::SymbolRecordBytes(84));
  EXPECT_EQ(UsedCount(), 100 + built.record_bytes);
  auto stored = memory.Span(SegOff{points_segment, 100}, built.record_bytes);
  EXPECT_TRUE(std::equal(stored.begin(), stored.end(), expected.begin()));
  EXPECT_EQ(BufferText(), " " + std::string(MessageBufferBytes - 1, '$'));
  // Only the record, the used count and the answer have changed.
  EXPECT_LE(ChangedBytes(), built.record_bytes + 2 + 1);
  auto library = memory.Span(SegOff{points_segment, 0}, 100);
  EXPECT_TRUE(std::equal(library.begin(), library.end(), pristine.begin() + points_segment * 16));
}

TEST_F(GenerateSymbolTest, NullMessageBufferEndsWithoutWritingAnything) {
  Lay(WorkingRecord("X", Mixed), 0);
  CurveAddresses addresses = Addresses();
  addresses.message = {};
  EXPECT_EQ(GenerateSymbol(memory, arena, addresses), GeneratorEnd::Silent);
  EXPECT_EQ(ChangedBytes(), 0u);
}

TEST_F(GenerateSymbolTest, NullAreaAddressesAnswerE00) {
  Lay(WorkingRecord("X", Mixed), 0);
  const CurveAddresses good = Addresses();
  std::vector<CurveAddresses> cases(3, good);
  cases[0].input = {};
  // Two bytes before 0:2 is 0:0, so an input address that is not null itself is refused as well.
  cases[1].input = {0, 2};  // the used-count word would lie at 0:0
  cases[2].output = {};
  for (std::size_t c = 0; c < cases.size(); ++c) {
    // The case before has left its message here; without new filling an old answer could pass for
    // a new one.
    std::fill(Buffer().begin(), Buffer().end(), '$');
    EXPECT_EQ(GenerateSymbol(memory, arena, cases[c]), GeneratorEnd::Refused) << c;
    EXPECT_EQ(BufferText(), MessageForm(MemoryMessage)) << c;
    EXPECT_EQ(UsedCount(), 0) << c;
  }
}

TEST_F(GenerateSymbolTest, RefusalLeavesTheUsedCountAndTheLibrary) {
  // The three points themselves lie inside the area. The smoothed curve swings past x 0 at the
  // turn by (100, 1500), and that is what gets refused.
  Lay(WorkingRecord("X", {{1, {{6000, 1000}, {100, 1500}, {100, 6000}}}}), 40);
  EXPECT_EQ(GenerateSymbol(memory, arena, Addresses()), GeneratorEnd::Refused);
  EXPECT_EQ(BufferText(), MessageForm(OutOfAreaMessage));
  EXPECT_EQ(UsedCount(), 40);
  auto library = memory.Span(SegOff{points_segment, 0}, 40);
  EXPECT_TRUE(std::equal(library.begin(), library.end(), pristine.begin() + points_segment * 16));
}

TEST_F(GenerateSymbolTest, RecordStopsAtTheEndOfTheOutputBlock) {
  const auto record = WorkingRecord("X", Mixed);
  const std::size_t size = formats::SymbolRecordBytes(84);
  const std::size_t behind = (points_segment + PointsAreaBytes / 16) * 16u;  // next arena header

  // With 16021 bytes used, the 364 of the record would end at 16385, one byte past the block. The
  // second run starts at 16020 and fills the block to its last byte.
  Lay(record, static_cast<std::uint16_t>(PointsAreaBytes - size + 1));
  EXPECT_EQ(GenerateSymbol(memory, arena, Addresses()), GeneratorEnd::Refused);
  EXPECT_EQ(BufferText(), MessageForm(AreaFullMessage));
  EXPECT_EQ(UsedCount(), PointsAreaBytes - size + 1);
  EXPECT_TRUE(
      std::equal(memory.Bytes() + behind, memory.Bytes() + behind + 64, pristine.begin() + behind));

  Lay(record, static_cast<std::uint16_t>(PointsAreaBytes - size));
  EXPECT_EQ(GenerateSymbol(memory, arena, Addresses()), GeneratorEnd::Stored);
  EXPECT_EQ(UsedCount(), PointsAreaBytes);
  EXPECT_TRUE(
      std::equal(memory.Bytes() + behind, memory.Bytes() + behind + 64, pristine.begin() + behind));
}

TEST_F(GenerateSymbolTest, OutputOutsideAnyAllocatedBlockHasNoRoom) {
  Lay(WorkingRecord("X", Mixed), 0);
  CurveAddresses addresses = Addresses();
  // The room is what is left of the allocated block that holds the output address, so an address
  // in no block counts as a full area.
  addresses.output = {0x8000, 0};  // free memory
  EXPECT_EQ(GenerateSymbol(memory, arena, addresses), GeneratorEnd::Refused);
  EXPECT_EQ(BufferText(), MessageForm(AreaFullMessage));
}

TEST_F(GenerateSymbolTest, SilentEndsWriteNothing) {
  Lay(test::RecordFromEntries("A_B_", 0, {{100, 100}, {200, 200}}), 0);
  EXPECT_EQ(GenerateSymbol(memory, arena, Addresses()), GeneratorEnd::Silent);
  EXPECT_EQ(BufferText(), std::string(MessageBufferBytes, '$'));
  EXPECT_EQ(UsedCount(), 0);

  // A stroke whose two points coincide ends in a way of its own, but for the caller it looks like
  // the case above: neither a blank nor a message arrives.
  Lay(WorkingRecord("X", {{1, {{300, 300}, {300, 300}}}}), 0);
  EXPECT_EQ(GenerateSymbol(memory, arena, Addresses()), GeneratorEnd::PrintEstima);
  EXPECT_EQ(BufferText(), std::string(MessageBufferBytes, '$'));
  EXPECT_EQ(UsedCount(), 0);
}

}  // namespace
}  // namespace curvegen
