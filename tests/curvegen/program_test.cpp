// The real MIK21.OVL, started as the editor starts it, on a machine laid out as the editor's.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "curvegen/messages.h"
#include "curvegen/record_builder.h"
#include "formats/symbol_record.h"
#include "platform/machine.h"
#include "platform/program_start.h"
#include "tests/curvegen/working_record.h"
#include "tests/fixtures/standard_output.h"

namespace curvegen {
namespace {

using formats::SymbolEntry;
using platform::SegOff;
using test::Segment;
using test::WorkingRecord;

constexpr std::size_t PointsAreaBytes = 16384;
// RunGenerator fills the whole buffer with '$' before each run, so every byte the program leaves
// alone still shows as '$' in BufferText.
constexpr std::size_t MessageBufferBytes = 50;
// Counted in 16-byte paragraphs: 0x1000 * 16 = 65536 bytes, so every 16-bit offset from
// data_segment, MessageOffset included, lies inside the program block.
constexpr std::uint16_t ProgramParagraphs = 0x1000;

// The editor's arrangement: in its own program block the used count, the working record right
// after it and the message buffer; the points area in a block of its own.
class CurveProgramTest : public ::testing::Test {
 protected:
  static constexpr std::uint16_t UsedCountOffset = 0x0200;
  // The command tail carries the record's address but not that of the used count, so the two-byte
  // distance between them is part of what the tests rely on. A record may take up to 0x8000 -
  // 0x0202 = 32254 bytes before it reaches the message buffer.
  static constexpr std::uint16_t RecordOffset = UsedCountOffset + 2;
  static constexpr std::uint16_t MessageOffset = 0x8000;

  // GoogleTest builds a new fixture for each test, so tests share no machine, while several
  // RunGenerator calls within one test run on the same one.
  std::unique_ptr<platform::Machine> machine = platform::Machine::ForTest();
  std::uint16_t data_segment = 0;
  std::uint16_t points_segment = 0;
  // Copy of the points area taken just before the program starts; RunGenerator replaces it on each
  // call.
  std::vector<std::uint8_t> library_before;
  std::string standard_output;

  void SetUp() override {
    // A program owns all free memory when it starts; it gives back what it does not need.
    data_segment = machine->psp_segment();
    // This has to come before the allocation below: while the program block holds all free memory,
    // there is none left for the points area.
    ASSERT_EQ(machine->arena().Resize(data_segment, ProgramParagraphs).error,
              platform::DosError::None);
    auto points = machine->arena().Allocate(PointsAreaBytes / 16, data_segment);
    ASSERT_EQ(points.error, platform::DosError::None);
    points_segment = points.segment;
  }

  platform::RealMemory& memory() { return machine->memory(); }
  std::uint16_t UsedCount() { return memory().Read16(SegOff{data_segment, UsedCountOffset}); }
  std::string BufferText() {
    auto buffer = memory().Span(SegOff{data_segment, MessageOffset}, MessageBufferBytes);
    return std::string(buffer.begin(), buffer.end());
  }
  // The span is a view into the machine's memory, so writing through it changes what the program
  // will see.
  std::span<std::uint8_t> Library(std::size_t bytes) {
    return memory().Span(SegOff{points_segment, 0}, bytes);
  }

  // Lays the record after a library of `used` bytes, then runs the program with the tail the
  // editor writes: six five-digit numbers, a line feed after them, length 35.
  void RunGenerator(const std::vector<std::uint8_t>& record, std::uint16_t used,
                    bool null_message_buffer = false) {
    memory().Write16(SegOff{data_segment, UsedCountOffset}, used);
    auto at = memory().From(SegOff{data_segment, RecordOffset});
    std::copy(record.begin(), record.end(), at.begin());
    auto buffer = memory().Span(SegOff{data_segment, MessageOffset}, MessageBufferBytes);
    std::fill(buffer.begin(), buffer.end(), '$');
    auto library = Library(PointsAreaBytes);
    // Neighbouring bytes differ and the pattern repeats only after 256 bytes, so a stray write or
    // a shifted copy shows up. The fill covers the whole area, including records stored by an
    // earlier run.
    for (std::size_t i = 0; i < library.size(); ++i) library[i] = static_cast<std::uint8_t>(i * 5);
    library_before.assign(library.begin(), library.end());

    char text[40];
    const unsigned message_offset = null_message_buffer ? 0u : MessageOffset;
    const unsigned message_segment = null_message_buffer ? 0u : data_segment;
    // Each value fits in 16 bits and so takes exactly five digits: 6 * 5 digits + 5 blanks + 1
    // line feed = 36 characters, which is the count copied below.
    std::snprintf(text, sizeof text, "%05u %05u %05u %05u %05u %05u\n", unsigned{RecordOffset},
                  unsigned{data_segment}, unsigned{used}, unsigned{points_segment}, message_offset,
                  message_segment);
    std::array<std::uint8_t, 38> tail{};
    // The length covers the digits and blanks only; the line feed and the carriage return follow
    // outside it.
    tail[0] = 35;
    std::copy(text, text + 36, tail.begin() + 1);
    tail[37] = '\r';

    const char* bin = std::getenv("MIK_BIN_DIR");
    // Stops here when the variable is unset, because building a std::string from a null pointer is
    // undefined.
    ASSERT_NE(bin, nullptr);
    const test_fixtures::TempFolder folder("curvegen_program_test");
    platform::ExecResult result;
    standard_output = test_fixtures::StandardOutputOf(folder, [&] {
      result = platform::LoadAndExecute(*machine, std::string(bin) + "/MIK21.OVL", tail);
    });
    ASSERT_EQ(result.error, platform::DosError::None);
  }

  // Compares with the fill pattern of the latest run, so it needs a RunGenerator call first and at
  // most PointsAreaBytes. With 0 bytes it is trivially true.
  bool LibraryUnchanged(std::size_t bytes) {
    auto library = Library(bytes);
    return std::equal(library.begin(), library.end(), library_before.begin());
  }
};

TEST_F(CurveProgramTest, StoresEachRecordAsTheLibraryBuildsIt) {
  struct Case {
    const char* name;
    std::vector<Segment> segments;
    std::size_t entries;
  };
  // A smoothed piece between two marked points gives 11 entries, and the segment's last point one
  // more: ARCO has 2 * 11 + 1 = 23, QUADRADO 4 * 11 + 1 = 45. MISTO adds two separators: 34 + 1 +
  // 3 + 1 + 45 = 84.
  const std::vector<Case> cases = {
      {"POLIGONO", {{0, {{500, 500}, {9000, 700}, {4000, 9000}, {500, 500}}}}, 4},
      {"RETA", {{1, {{500, 500}, {9000, 700}}}}, 2},
      {"ARCO", {{1, {{500, 500}, {3000, 4000}, {6000, 500}}}}, 23},
      {"MISTO",
       {{1, {{1000, 1000}, {2000, 3000}, {3000, 1000}, {4000, 3000}}},
        {0, {{5000, 1000}, {6000, 2000}, {7000, 1000}}},
        {1, {{8000, 1000}, {9000, 2000}, {10000, 1000}, {11000, 2000}, {12000, 1000}}}},
       84},
      {"QUADRADO",
       {{1, {{2000, 2000}, {6000, 2000}, {6000, 6000}, {2000, 6000}, {2000, 2000}}}},
       45},
  };
  std::uint16_t used = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto record = WorkingRecord(c.name, c.segments);
    RunGenerator(record, used);
    std::vector<std::uint8_t> expected(PointsAreaBytes);
    // The same input built in-process gives the bytes the program must leave in the points area.
    BuildResult built = BuildStoredRecord(record, expected);
    ASSERT_EQ(built.record_bytes, formats::SymbolRecordBytes(c.entries));
    EXPECT_EQ(UsedCount(), used + built.record_bytes);
    auto stored = memory().Span(SegOff{points_segment, used}, built.record_bytes);
    EXPECT_TRUE(std::equal(stored.begin(), stored.end(), expected.begin()));
    EXPECT_TRUE(LibraryUnchanged(used));
    // After a stored record the program has written a single blank and nothing else to the buffer.
    EXPECT_EQ(BufferText(), " " + std::string(MessageBufferBytes - 1, '$'));
    EXPECT_EQ(standard_output, "");
    // The next record is appended behind this one, so later cases also check a start offset other
    // than 0.
    used = UsedCount();
  }
}

TEST_F(CurveProgramTest, RefusalLeavesAMessageAndTheLibraryUnchanged) {
  // The marked points are inside the area, but the smoothed curve swings left of x = 0 near the
  // turn at x = 100.
  RunGenerator(WorkingRecord("X", {{1, {{6000, 1000}, {100, 1500}, {100, 6000}}}}), 64);
  std::string expected(OutOfAreaMessage);
  expected += '\a';
  // Pads with '$' to the buffer size, so the comparison also proves that nothing was written after
  // the bell character.
  expected.resize(MessageBufferBytes, '$');
  EXPECT_EQ(BufferText(), expected);
  EXPECT_EQ(UsedCount(), 64);
  EXPECT_TRUE(LibraryUnchanged(64));

  // Nearly full points area: the record would pass its end.
  const auto record = WorkingRecord("X", {{1, {{500, 500}, {3000, 4000}, {6000, 500}}}});
  // Starting here the record would end at 16384 + 4, four bytes past the area.
  const auto used =
      static_cast<std::uint16_t>(PointsAreaBytes - formats::SymbolRecordBytes(23) + 4);
  RunGenerator(record, used);
  EXPECT_EQ(BufferText().substr(0, AreaFullMessage.size()), AreaFullMessage);
  EXPECT_EQ(UsedCount(), used);
}

TEST_F(CurveProgramTest, SilentEndsLeaveTheDollarFill) {
  // A segment of two equal points ends the run with a word on standard output, and the message
  // buffer stays untouched.
  RunGenerator(WorkingRecord("X", {{1, {{300, 300}, {300, 300}}}}), 0);
  EXPECT_EQ(standard_output, "estima\n");
  EXPECT_EQ(BufferText(), std::string(MessageBufferBytes, '$'));
  EXPECT_EQ(UsedCount(), 0);

  // This straight segment is valid in itself; with the buffer address 0:0 the run still stores
  // nothing and leaves the used count at 0.
  RunGenerator(WorkingRecord("X", {{0, {{300, 300}, {900, 300}}}}), 0,
               /*null_message_buffer=*/true);
  EXPECT_EQ(BufferText(), std::string(MessageBufferBytes, '$'));
  EXPECT_EQ(UsedCount(), 0);
  EXPECT_TRUE(LibraryUnchanged(PointsAreaBytes));
}

}  // namespace
}  // namespace curvegen
