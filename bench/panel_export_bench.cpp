// Exporting a full 1600 x 768 panel to PNG, against converting the same picture with netpbm's
// pnmtopng. The fair comparison is program against program (mikpanel export of the panel file,
// pnmtopng of the PBM); the in-process encoding shows what is left once process start is gone.
// Without pnmtopng on PATH its benchmark is left out and a note says so.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bench/bench_programs.h"
#include "bench/panel_bench_drawing.h"
#include "formats/panel_file.h"
#include "formats/panel_picture.h"
#include "platform/host_file.h"
#include "platform/image_file.h"

namespace {

namespace fs = std::filesystem;

// The pictures the programs read and write, in a directory of their own.
struct Workspace {
  fs::path directory;
  fs::path panel;  // the drawing as a panel file
  fs::path pbm;    // the same drawing as a PBM picture
  fs::path out;    // where the PNG goes
};

Workspace& TheWorkspace() {
  static Workspace workspace = [] {
    const fs::path dir = bench::MakeTempFolder("panel_export_bench");
    Workspace w{dir, dir / "drawing.pnl", dir / "drawing.pbm", dir / "out.png"};
    const formats::PanelMemory panel = bench::DrawingPanel();
    const auto file = formats::EncodePanelFile(panel.Blocks(), formats::PanelFormat::Columns132,
                                               formats::BlankPanelHeader());
    const std::string panel_error =
        platform::WriteHostFileAtomically(w.panel, file, platform::IfExists::Replace);
    const std::string pbm_error = platform::WriteImageFile(
        w.pbm, formats::PanelToBitmap(panel.Blocks(), 1600), platform::IfExists::Replace);
    if (!panel_error.empty() || !pbm_error.empty()) {
      std::fprintf(stderr, "%s%s\n", panel_error.c_str(), pbm_error.c_str());
      std::exit(1);
    }
    return w;
  }();
  return workspace;
}

using bench::FindOnPath;
using bench::RunProgram;

void BM_ExportPngInProcess(benchmark::State& state) {
  const formats::PanelMemory panel = bench::DrawingPanel();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const auto png = platform::EncodeImage(formats::PanelToBitmap(panel.Blocks(), 1600),
                                           platform::ImageFileKind::Png);
    bytes = png.size();
    benchmark::DoNotOptimize(png.data());
  }
  state.counters["png_bytes"] = static_cast<double>(bytes);
}

void BM_MikpanelExportProgram(benchmark::State& state) {
  const Workspace& w = TheWorkspace();
  for (auto _ : state) {
    if (RunProgram({MIKPANEL, "export", w.panel.string(), w.out.string(), "--force"},
                   std::nullopt) != 0) {
      state.SkipWithError("mikpanel export failed");
      break;
    }
  }
  state.counters["png_bytes"] = static_cast<double>(fs::file_size(w.out));
}

void BM_PnmtopngProgram(benchmark::State& state, const fs::path& pnmtopng) {
  const Workspace& w = TheWorkspace();
  for (auto _ : state) {
    if (RunProgram({pnmtopng.string(), w.pbm.string()}, w.out) != 0) {
      state.SkipWithError("pnmtopng failed");
      break;
    }
  }
  state.counters["png_bytes"] = static_cast<double>(fs::file_size(w.out));
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RegisterBenchmark("BM_ExportPngInProcess", BM_ExportPngInProcess)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_MikpanelExportProgram", BM_MikpanelExportProgram)
      ->Unit(benchmark::kMillisecond);
  if (const auto pnmtopng = FindOnPath("pnmtopng")) {
    benchmark::RegisterBenchmark("BM_PnmtopngProgram", BM_PnmtopngProgram, *pnmtopng)
        ->Unit(benchmark::kMillisecond);
  } else {
    std::fprintf(stderr, "pnmtopng is not on PATH: the comparison with netpbm is skipped\n");
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::remove_all(TheWorkspace().directory);
  return 0;
}
