// Encoding and decoding a full 1600 x 768 panel (format "1"): each should take well under a
// millisecond.

#include <benchmark/benchmark.h>

#include "bench/panel_bench_drawing.h"
#include "formats/panel_file.h"

namespace {

// Times the encoder alone, since the panel is ready before the loop. A new file buffer is built
// and released in each round, so its allocation counts towards the result.
void Encode(benchmark::State& state, const formats::PanelMemory& panel) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    const auto file = formats::EncodePanelFile(panel.Blocks(), formats::PanelFormat::Columns132,
                                               formats::BlankPanelHeader());
    bytes = file.size();
    // Keeps the compiler from dropping an encoding whose bytes nobody reads.
    benchmark::DoNotOptimize(file.data());
  }
  state.counters["file_bytes"] = static_cast<double>(bytes);
}

void Decode(benchmark::State& state, const formats::PanelMemory& panel) {
  // The file is encoded once, before the loop, so only decoding is measured.
  const auto file = formats::EncodePanelFile(panel.Blocks(), formats::PanelFormat::Columns132,
                                             formats::BlankPanelHeader());
  formats::PanelMemory target;
  for (auto _ : state) {
    // Decoding twice by exclusive or leaves the target blank for the next round.
    benchmark::DoNotOptimize(formats::DecodePanelFile(file, target.Blocks()));
    // The clearing pass costs as much as the measured one, so it runs with the clock stopped.
    // Without it every second round would start from a drawn panel: blank, drawing, blank and so
    // on.
    state.PauseTiming();
    formats::DecodePanelFile(file, target.Blocks());
    state.ResumeTiming();
  }
  state.counters["file_bytes"] = static_cast<double>(file.size());
}

void BM_EncodeDrawing(benchmark::State& state) { Encode(state, bench::DrawingPanel()); }
void BM_EncodeNoise(benchmark::State& state) { Encode(state, bench::NoisePanel()); }
void BM_DecodeDrawing(benchmark::State& state) { Decode(state, bench::DrawingPanel()); }
void BM_DecodeNoise(benchmark::State& state) { Decode(state, bench::NoisePanel()); }

BENCHMARK(BM_EncodeDrawing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncodeNoise)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeDrawing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeNoise)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
