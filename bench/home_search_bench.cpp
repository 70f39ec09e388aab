// Finding the editor's home along PATH: a PDF export by mikpanel (which reads the printer
// configurations of the home) and the editor's start, headless, with the home first on PATH and
// with it after twelve folders of programs the size of a Debian desktop's. Each iteration runs
// both, so the ratio compares them in one run; the time reported is the home-last one. The PDF
// goes on A3, which holds the panel at its size, so the export says nothing on the terminal.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_programs.h"
#include "bench/panel_bench_drawing.h"
#include "formats/panel_file.h"
#include "platform/host_file.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The programs in each PATH folder before the home: /usr/local/sbin, /usr/local/bin,
// /usr/sbin, /usr/bin, /sbin, /bin, /usr/games, /usr/local/games, ~/.local/bin, ~/bin,
// /snap/bin and an /opt program's folder.
constexpr int FolderPrograms[] = {0, 18, 180, 1917, 180, 1917, 0, 0, 12, 4, 20, 60};

struct Workspace {
  fs::path directory;
  fs::path panel;
  std::string home_first_path;
  std::string home_last_path;

  ~Workspace() {
    std::error_code error;
    fs::remove_all(directory, error);
  }
};

Workspace& TheWorkspace() {
  static Workspace workspace = [] {
    const fs::path dir = bench::MakeTempFolder("home_search_bench");
    Workspace w{dir, dir / "drawing.pnl", {}, {}};
    std::string folders;
    for (std::size_t i = 0; i < std::size(FolderPrograms); ++i) {
      const fs::path folder = w.directory / ("bin" + std::to_string(i));
      fs::create_directories(folder);
      for (int program = 0; program < FolderPrograms[i]; ++program) {
        std::ofstream(folder / ("program-" + std::to_string(program)));
      }
      if (!folders.empty()) folders += ':';
      folders += folder.string();
    }
    const std::string home = fs::path(MIK2D_PROGRAM).parent_path().string();
    w.home_first_path = home + ":" + folders;
    w.home_last_path = folders + ":" + home;
    const formats::PanelMemory panel = bench::DrawingPanel();
    const auto file = formats::EncodePanelFile(panel.Blocks(), formats::PanelFormat::Columns132,
                                               formats::BlankPanelHeader());
    const std::string error =
        platform::WriteHostFileAtomically(w.panel, file, platform::IfExists::Replace);
    std::ofstream(w.directory / "no-keys.txt");
    if (!error.empty()) {
      std::fprintf(stderr, "%s\n", error.c_str());
      std::exit(1);
    }
    setenv("XDG_STATE_HOME", (w.directory / "state").c_str(), 1);
    return w;
  }();
  return workspace;
}

// Runs `arguments` with PATH set to `path`; the seconds it took, or a negative number when it
// failed.
double TimedRun(const std::vector<std::string>& arguments, const std::string& path) {
  const std::string saved = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", path.c_str(), 1);
  const Clock::time_point start = Clock::now();
  const int status = bench::RunProgram(arguments, fs::path("/dev/null"));
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  setenv("PATH", saved.c_str(), 1);
  return status == 0 ? seconds : -1;
}

void CompareHomePlaces(benchmark::State& state, const std::vector<std::string>& arguments) {
  const Workspace& w = TheWorkspace();
  double first_total_s = 0;
  double last_total_s = 0;
  for (auto _ : state) {
    const double first_s = TimedRun(arguments, w.home_first_path);
    const double last_s = TimedRun(arguments, w.home_last_path);
    if (first_s < 0 || last_s < 0) {
      state.SkipWithError("the program failed");
      return;
    }
    first_total_s += first_s;
    last_total_s += last_s;
    state.SetIterationTime(last_s);
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["home_first_ms"] = first_total_s / runs * 1e3;
  state.counters["home_last_ms"] = last_total_s / runs * 1e3;
  state.counters["last_over_first"] = last_total_s / first_total_s;
}

void BM_MikpanelPdfExport(benchmark::State& state) {
  const Workspace& w = TheWorkspace();
  CompareHomePlaces(
      state, {MIKPANEL, "export", w.panel.string(), (w.directory / "out.pdf").string(), "--paper",
              "a3", "--force"});
}
BENCHMARK(BM_MikpanelPdfExport)->UseManualTime()->Unit(benchmark::kMillisecond);

// The editor started with a key script that is empty: it ends at its first wait for a key.
void BM_EditorStart(benchmark::State& state) {
  const Workspace& w = TheWorkspace();
  fs::current_path(w.directory);
  CompareHomePlaces(state, {MIK2D_PROGRAM, "--headless", "--keys", "no-keys.txt"});
}
BENCHMARK(BM_EditorStart)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
