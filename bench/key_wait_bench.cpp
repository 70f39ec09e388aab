// How long a key wait holds back the frame that shows what the last key changed, when the idle
// hook writes the recovery copy at that wait: a full drawing encoded as a panel file and written
// by a temporary file, flushed to the disk and renamed, as the editor does at most once a second.
// The time reported is from the start of the key wait to the frame's Present.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "bench/panel_bench_drawing.h"
#include "formats/panel_file.h"
#include "platform/display_backend.h"
#include "platform/host_file.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/memory_map.h"
#include "platform/video_bios.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int Keys = 100;

// Notes when a new screen is given to it.
class TimingDisplay final : public platform::DisplayBackend {
 public:
  explicit TimingDisplay(std::optional<Clock::time_point>& shown_at) : shown_at_(shown_at) {}
  void Present(const platform::ScreenState& screen) override {
    if (shown_ == screen) return;
    shown_ = screen;
    shown_at_ = Clock::now();
  }
  void WaitForInput(platform::InputSink&, int) override {}
  void Bell() override {}
  void HidePointer(bool) override {}
  void WarpPointer(int, int) override {}
  void SetTitle(std::string_view) override {}

 private:
  std::optional<Clock::time_point>& shown_at_;
  platform::ScreenState shown_;
};

void BM_FrameBehindTheRecoveryCopy(benchmark::State& state) {
  std::string pattern = (fs::temp_directory_path() / "key_wait_bench.XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const fs::path copy = fs::path(pattern) / "copy.pnl";
  std::vector<platform::ScriptStep> script(Keys, {platform::ScriptStep::Kind::Key, 'a'});
  auto machine = platform::Machine::ForTest(script);
  std::optional<Clock::time_point> shown_at;
  machine->ShowOn(std::make_unique<TimingDisplay>(shown_at));
  machine->video().SetMode(6);
  const formats::PanelMemory panel = bench::DrawingPanel();
  machine->keyboard().SetIdleHook([&] {
    const std::vector<std::uint8_t> file = formats::EncodePanelFile(
        panel.Blocks(), formats::PanelFormat::Columns132, formats::BlankPanelHeader());
    platform::WriteHostFileAtomically(copy, file, platform::IfExists::Replace);
    return -1;
  });
  std::uint8_t* video = machine->memory().Bytes() + platform::memory_map::VideoMemory;
  for (auto _ : state) {
    ++video[0];  // what the last key changed
    shown_at.reset();
    const Clock::time_point waits = Clock::now();
    machine->keyboard().BiosReadKey();
    if (!shown_at) {
      state.SkipWithError("the frame was not shown");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(*shown_at - waits).count());
  }
  std::error_code error;
  fs::remove_all(pattern, error);
}
BENCHMARK(BM_FrameBehindTheRecoveryCopy)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(Keys);

}  // namespace

BENCHMARK_MAIN();
