// The curve generator's cost: the smoothing of the largest segment the editor sends (200 marked
// points), alone and inside a whole run of MIK21.OVL, where starting the process dominates.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "curvegen/record_builder.h"
#include "formats/symbol_record.h"
#include "platform/machine.h"
#include "platform/program_start.h"

namespace {

constexpr std::size_t MarkedPoints = 200;
constexpr std::size_t PointsAreaBytes = 16384;

// A smoothed wave of 200 points across the screen, with its end marker.
std::vector<std::uint8_t> WaveRecord() {
  std::vector<std::uint8_t> record(
      formats::SymbolRecordBytes(MarkedPoints) + formats::SymbolEndMarkerBytes, 0);
  formats::WriteSymbolMarkerAndName(record, "ONDA");
  formats::SetSymbolSmoothingType(record, 1);
  formats::SetSymbolEntryCount(record, MarkedPoints);
  formats::SetSymbolFormatMarker(record, formats::CurrentFormatMarker);
  // x runs from 500 to 500 + 199 * 150 = 30350 and y stays within 1775 to 7775, so both fit in 16
  // bits.
  for (std::size_t i = 0; i < MarkedPoints; ++i) {
    const double y = 4775 + 3000 * std::sin(static_cast<double>(i) * 0.35);
    formats::WriteSymbolEntry(
        record, i,
        {static_cast<std::uint16_t>(500 + i * 150), static_cast<std::uint16_t>(std::lround(y))});
  }
  formats::WriteSymbolEndMarker(record, MarkedPoints);
  return record;
}

// Times the smoothing by a direct call; the record and the output buffer are made once, outside
// the timed loop.
void BM_CurvegenSmoothing200Points(benchmark::State& state) {
  const std::vector<std::uint8_t> record = WaveRecord();
  std::vector<std::uint8_t> output(PointsAreaBytes);
  for (auto _ : state) {
    curvegen::BuildResult result = curvegen::BuildStoredRecord(record, output);
    if (result.end != curvegen::BuildEnd::Stored) state.SkipWithError("not stored");
    benchmark::DoNotOptimize(output.data());
  }
  // Read from the last run's output, so the report shows how many entries the 200 marked points
  // became.
  state.counters["entries"] = static_cast<double>(formats::SymbolEntryCount(output));
}
BENCHMARK(BM_CurvegenSmoothing200Points)->Unit(benchmark::kMicrosecond);

void BM_CurvegenProgramRun200Points(benchmark::State& state) {
  auto machine = platform::Machine::ForTest();
  const std::uint16_t data = machine->psp_segment();
  // Sizes count 16-byte paragraphs: 0x1000 is 64 KiB, so every 16-bit offset in the data segment
  // is covered, and the points area takes 16384 / 16 = 1024.
  machine->arena().Resize(data, 0x1000);
  const std::uint16_t points = machine->arena().Allocate(PointsAreaBytes / 16, data).segment;
  const std::vector<std::uint8_t> record = WaveRecord();
  // The record starts right after the two-byte count; the message lies far above both.
  constexpr std::uint16_t UsedCount = 0x0200, Record = UsedCount + 2, Message = 0x8000;
  std::copy(record.begin(), record.end(), machine->memory().From({data, Record}).begin());

  char text[40];
  // Three offset and segment pairs: the record, the points area and the message. Six five-digit
  // numbers and five spaces make 35 characters, and the line feed is the 36th.
  std::snprintf(text, sizeof text, "%05u %05u %05u %05u %05u %05u\n", unsigned{Record},
                unsigned{data}, 0u, unsigned{points}, unsigned{Message}, unsigned{data});
  std::array<std::uint8_t, 38> tail{};
  // The length byte leaves out the line feed, though it is copied along with the text; the
  // carriage return follows at 37.
  tail[0] = 35;
  std::copy(text, text + 36, tail.begin() + 1);
  tail[37] = '\r';

  for (auto _ : state) {
    // Both are reset before each run, so that every run starts alike and a blank left by the
    // previous one cannot pass for success.
    machine->memory().Write16({data, UsedCount}, 0);
    machine->memory().Write8({data, Message}, '$');
    platform::LoadAndExecute(*machine, MIK_CURVEGEN_PROGRAM, tail);
    if (machine->memory().Read8({data, Message}) != ' ') state.SkipWithError("not stored");
  }
}
// Wall-clock time is used because a child process's work does not show in this thread's CPU time.
BENCHMARK(BM_CurvegenProgramRun200Points)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
