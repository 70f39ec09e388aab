// Printing to pages: mikprint's interpreter and rasteriser over the stream of a full 1600 x 768
// panel (in process, and mikprint as a program writing the PDF), and mikpanel's PDF export
// against ImageMagick's convert of the same picture as a PBM. Without convert on PATH, or when
// convert may not write PDF (Debian's ImageMagick policy forbids the PDF coder until
// /etc/ImageMagick-6/policy.xml allows it), its benchmark is left out and a note says so.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_programs.h"
#include "bench/panel_bench_drawing.h"
#include "editor/printing/print_stream.h"
#include "formats/panel_file.h"
#include "formats/panel_picture.h"
#include "platform/host_file.h"
#include "platform/image_file.h"
#include "tools/mikprint/page_raster.h"
#include "tools/mikprint/stream_interpreter.h"

namespace {

namespace fs = std::filesystem;

// The drawing's dot-matrix print with the built-in configuration: two strips, as a batch
// prints them (no questions).
std::vector<std::uint8_t> DrawingStream() {
  // Runs the editor's own print routine with callbacks in place of a printer and gathers what it
  // sends, so the interpreter is fed a real stream rather than a made-up one.
  const formats::PanelMemory panel = bench::DrawingPanel();
  editor::printing::PrintJob job;
  job.mode = editor::printing::PrintMode::Batch;
  job.width_px = formats::PanelWidthPx;
  job.row_bytes = formats::PanelRowStride;
  std::vector<std::uint8_t> stream;
  // The first callback appends to the local stream by reference, so io must not outlive this
  // function. The others give fixed answers, false and true, or do nothing, so printing never
  // waits for anyone.
  const editor::printing::PrintIo io{[&](std::uint8_t byte) { stream.push_back(byte); },
                                     [] { return false; }, [] { return true; }, [] {}};
  // The span below has a fixed extent, so this buffer must hold exactly PrintLineBytes bytes.
  std::vector<std::uint8_t> line(editor::printing::PrintLineBytes);
  editor::printing::PrintDotMatrix(
      panel.Blocks(), job, std::span<std::uint8_t, editor::printing::PrintLineBytes>(line), io);
  return stream;
}

struct Workspace {
  fs::path directory;
  fs::path stream;  // the printer stream
  fs::path panel;   // the drawing as a panel file
  fs::path pbm;     // and as a PBM picture
  fs::path out;     // where the PDF goes
};

// The first call creates the directory and its three input files; later calls return the same
// object. A failure ends the program, so callers can rely on the inputs being there.
Workspace& TheWorkspace() {
  static Workspace workspace = [] {
    // mkdtemp replaces the six X's in this string in place, so the other paths can be formed only
    // after it returns.
    std::string pattern = (fs::temp_directory_path() / "print_output_bench.XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      std::perror("mkdtemp");
      std::exit(1);
    }
    const fs::path root = pattern;
    Workspace w{root, root / "drawing.prn", root / "drawing.pnl", root / "drawing.pbm",
                root / "out.pdf"};
    const formats::PanelMemory panel = bench::DrawingPanel();
    const auto file = formats::EncodePanelFile(panel.Blocks(), formats::PanelFormat::Columns132,
                                               formats::BlankPanelHeader());
    // Each writer returns an empty string on success. Joining the results means all three writes
    // are attempted and one test covers them.
    const std::string errors =
        platform::WriteHostFileAtomically(w.stream, DrawingStream(), platform::IfExists::Replace) +
        platform::WriteHostFileAtomically(w.panel, file, platform::IfExists::Replace) +
        platform::WriteImageFile(w.pbm, formats::PanelToBitmap(panel.Blocks(), 1600),
                                 platform::IfExists::Replace);
    if (!errors.empty()) {
      std::fprintf(stderr, "%s\n", errors.c_str());
      std::exit(1);
    }
    return w;
  }();
  return workspace;
}

// Measures interpreting and rasterising together, without process start or PDF writing. The stream
// is made before the loop and stays out of the timing.
void BM_InterpretAndRasterizeFullPanel(benchmark::State& state) {
  const std::vector<std::uint8_t> stream = DrawingStream();
  std::size_t pages = 0;
  for (auto _ : state) {
    const auto interpreted = tools::mikprint::InterpretPrinterStream(stream, {});
    const tools::mikprint::PageGrid grid = tools::mikprint::GridOf(interpreted.paper);
    // Every page is rasterised in each round, so the time is for the whole print, not for one
    // page.
    for (std::size_t page = 0; page < interpreted.paper.pages.size(); ++page) {
      const platform::MonoBitmap picture =
          tools::mikprint::RasterizePage(interpreted.paper, page, grid);
      benchmark::DoNotOptimize(picture.bits.data());
    }
    // Assigned rather than added up, so the counter shows the pages of one round however many
    // rounds run.
    pages = interpreted.paper.pages.size();
  }
  state.counters["pages"] = static_cast<double>(pages);
  state.counters["stream_bytes"] = static_cast<double>(stream.size());
}

void BM_MikprintProgram(benchmark::State& state) {
  const Workspace& w = TheWorkspace();
  for (auto _ : state) {
    if (bench::RunProgram({MIKPRINT, w.stream.string(), "-o", w.out.string()}, std::nullopt) != 0) {
      // SkipWithError does not leave the loop by itself, so the break must follow it.
      state.SkipWithError("mikprint failed");
      break;
    }
  }
  state.counters["pdf_bytes"] = static_cast<double>(fs::file_size(w.out));
}

void BM_MikpanelExportPdfProgram(benchmark::State& state) {
  const Workspace& w = TheWorkspace();
  for (auto _ : state) {
    // The output path is the same in every round and for the other programs too, so the file
    // usually exists already; --force is passed for that reason.
    if (bench::RunProgram(
            {MIKPANEL, "export", w.panel.string(), w.out.string(), "--paper", "a3", "--force"},
            std::nullopt) != 0) {
      state.SkipWithError("mikpanel export failed");
      break;
    }
  }
  // Read straight after this benchmark's own loop, because the next program to run writes to the
  // same file.
  state.counters["pdf_bytes"] = static_cast<double>(fs::file_size(w.out));
}

void BM_ConvertPbmToPdfProgram(benchmark::State& state, const fs::path& convert) {
  const Workspace& w = TheWorkspace();
  for (auto _ : state) {
    if (bench::RunProgram({convert.string(), w.pbm.string(), w.out.string()}, std::nullopt) != 0) {
      state.SkipWithError("convert failed");
      break;
    }
  }
  state.counters["pdf_bytes"] = static_cast<double>(fs::file_size(w.out));
}

}  // namespace

// Benchmarks are registered by hand because the last one depends on what this host offers.
// Registration has to come before the run, and the workspace goes only after it.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RegisterBenchmark("BM_InterpretAndRasterizeFullPanel",
                               BM_InterpretAndRasterizeFullPanel)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_MikprintProgram", BM_MikprintProgram)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_MikpanelExportPdfProgram", BM_MikpanelExportPdfProgram)
      ->Unit(benchmark::kMillisecond);
  const auto convert = bench::FindOnPath("convert");
  // Prepared here because the trial conversion below needs the PBM, which also keeps the setup out
  // of the first timed round.
  const Workspace& w = TheWorkspace();
  if (!convert) {
    std::fprintf(stderr, "convert is not on PATH: the comparison with ImageMagick is skipped\n");
  } else if (bench::RunProgram({convert->string(), w.pbm.string(), w.out.string()}, std::nullopt) !=
             0) {
    std::fprintf(stderr,
                 "convert cannot write PDF here (ImageMagick's security policy): the "
                 "comparison with ImageMagick is skipped\n");
  } else {
    benchmark::RegisterBenchmark("BM_ConvertPbmToPdfProgram", BM_ConvertPbmToPdfProgram, *convert)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::remove_all(TheWorkspace().directory);
  return 0;
}
