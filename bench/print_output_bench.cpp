// Printing to pages, against the tools a user would pick instead. mikprint's interpreter and
// rasteriser over the stream of a full 1600 x 768 drawing (in process); the programs: mikprint
// writing the PDF of that stream, mikpanel's PDF export of the panel, tiff2pdf of the same
// picture as a G4 TIFF, ImageMagick's convert of it as a PBM; and a batch of 100 panels to PDF
// with mikpanel against a loop of netpbm's pnmtotiff and tiff2pdf over the same pictures. At the
// end, the ratios of this run: our time and size over the peer's (of the medians with
// --benchmark_repetitions; --benchmark_enable_random_interleaving=true mixes the repetitions of
// all, for a machine whose load changes). A peer missing from PATH, or
// convert where ImageMagick's policy forbids writing PDF (Debian's does until
// /etc/ImageMagick-6/policy.xml allows it), is left out and the output says so. Our programs
// fsync what they write and the peers do not: with TMPDIR on a RAM disk (/dev/shm) the figures
// compare the work alone.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <tiffio.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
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
#include "tools/pages/pdf_document.h"

namespace {

namespace fs = std::filesystem;

constexpr int BatchPanels = 100;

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

// The picture as a G4 TIFF at its printed resolution (120 x 72 dots per inch), coded by libtiff.
// One strip for the whole picture: tiff2pdf then copies the coded strip into its PDF as it
// stands, without decoding it, its quickest case (a TIFF of many strips, as pnmtotiff writes,
// takes it a decoding and a coding more).
std::string WriteG4Tiff(const fs::path& path, const platform::MonoBitmap& picture) {
  TIFF* tiff = TIFFOpen(path.c_str(), "w");
  if (tiff == nullptr) return path.string() + ": cannot write the TIFF";
  TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, picture.width);
  TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, picture.height);
  TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 1);
  TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 1);
  TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_CCITTFAX4);
  TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE);
  TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, picture.height);
  TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
  TIFFSetField(tiff, TIFFTAG_XRESOLUTION, 120.0f);
  TIFFSetField(tiff, TIFFTAG_YRESOLUTION, 72.0f);
  std::vector<std::uint8_t> row(static_cast<std::size_t>(picture.row_bytes));
  for (int y = 0; y < picture.height; ++y) {
    std::copy_n(picture.bits.begin() + static_cast<std::ptrdiff_t>(y) * picture.row_bytes,
                picture.row_bytes, row.begin());
    TIFFWriteScanline(tiff, row.data(), static_cast<std::uint32_t>(y), 0);
  }
  TIFFClose(tiff);
  return {};
}

struct Workspace {
  fs::path directory;
  fs::path stream;  // the printer stream
  fs::path panel;   // the drawing as a panel file
  fs::path pbm;     // and as a PBM picture
  fs::path tiff;    // and as a G4 TIFF
  fs::path out;     // where the PDF goes
};

Workspace& TheWorkspace() {
  static Workspace workspace = [] {
    const fs::path root = bench::MakeTempFolder("print_output_bench");
    Workspace w{root,
                root / "drawing.prn",
                root / "drawing.pnl",
                root / "drawing.pbm",
                root / "drawing.tif",
                root / "out.pdf"};
    const formats::PanelMemory panel = bench::DrawingPanel();
    const auto file = formats::EncodePanelFile(panel.Blocks(), formats::PanelFormat::Columns132,
                                               formats::BlankPanelHeader());
    const platform::MonoBitmap picture = formats::PanelToBitmap(panel.Blocks(), 1600);
    const std::string errors =
        platform::WriteHostFileAtomically(w.stream, DrawingStream(), platform::IfExists::Replace) +
        platform::WriteHostFileAtomically(w.panel, file, platform::IfExists::Replace) +
        platform::WriteImageFile(w.pbm, picture, platform::IfExists::Replace) +
        WriteG4Tiff(w.tiff, picture);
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

// The drawing as a one-page PDF in memory: what is left of an export once process start is gone.
void BM_PdfOfFullPanelInProcess(benchmark::State& state) {
  const formats::PanelMemory panel = bench::DrawingPanel();
  const platform::MonoBitmap picture = formats::PanelToBitmap(panel.Blocks(), 1600);
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::vector<std::uint8_t> pdf;
    tools::pages::PdfDocument document(tools::pages::MemorySink(pdf));
    document.AddPage({1190.55, 841.89, {{&picture, {0, 0, 1600, 768}, {28, 28, 960, 768}}}, {}, {}});
    document.Finish();
    bytes = pdf.size();
    benchmark::DoNotOptimize(pdf.data());
  }
  state.counters["pdf_bytes"] = static_cast<double>(bytes);
}

// Runs `arguments` (standard output into `output` when given) at each iteration, then counts
// the bytes of `result`.
void BM_Program(benchmark::State& state, std::vector<std::string> arguments,
                std::optional<fs::path> output, fs::path result) {
  for (auto _ : state) {
    if (bench::RunProgram(arguments, output) != 0) {
      state.SkipWithError((arguments[0] + " failed").c_str());
      return;
    }
  }
  state.counters["pdf_bytes"] = static_cast<double>(fs::file_size(result));
}

// A batch: each of `panels` panel files to its own PDF, by mikpanel, or by pnmtotiff and
// tiff2pdf from the same picture as a PBM.
void BM_MikpanelBatch(benchmark::State& state, std::vector<fs::path> panels) {
  for (auto _ : state) {
    for (const fs::path& panel : panels) {
      fs::path pdf = panel;
      pdf.replace_extension(".pdf");
      if (bench::RunProgram(
              {MIKPANEL, "export", panel.string(), pdf.string(), "--paper", "a3", "--force"},
              std::nullopt) != 0) {
        state.SkipWithError("mikpanel export failed");
        return;
      }
    }
  }
}

void BM_PnmtotiffTiff2pdfBatch(benchmark::State& state, std::vector<fs::path> pictures,
                               fs::path pnmtotiff, fs::path tiff2pdf) {
  for (auto _ : state) {
    for (const fs::path& picture : pictures) {
      fs::path tiff = picture;
      tiff.replace_extension(".tif");
      fs::path pdf = picture;
      pdf.replace_extension(".pdf");
      if (bench::RunProgram({pnmtotiff.string(), "-g4", picture.string()}, tiff) != 0 ||
          bench::RunProgram({tiff2pdf.string(), "-o", pdf.string(), tiff.string()}, std::nullopt) !=
              0) {
        state.SkipWithError("pnmtotiff or tiff2pdf failed");
        return;
      }
    }
  }
}

// The console report, keeping each benchmark's time per iteration and PDF size for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  using ConsoleReporter::ConsoleReporter;

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // With --benchmark_repetitions, the median of the repetitions stands for the benchmark.
      const bool repeated = run.repetitions > 1;
      if (run.error_occurred || (repeated && run.aggregate_name != "median")) continue;
      const std::string name = run.run_name.str();
      times_[name] = run.GetAdjustedRealTime();
      if (const auto bytes = run.counters.find("pdf_bytes"); bytes != run.counters.end()) {
        sizes_[name] = bytes->second.value;
      }
    }
  }

  // "ours / peer" of time and PDF size, for the pairs that both ran.
  void PrintRatios(const std::vector<std::pair<std::string, std::string>>& pairs) const {
    std::printf("\nRatios of this run (ours / peer):\n");
    for (const auto& [ours, peer] : pairs) {
      const auto a = times_.find(ours);
      const auto b = times_.find(peer);
      if (a == times_.end() || b == times_.end()) {
        std::printf("  %s / %s: not measured\n", ours.c_str(), peer.c_str());
        continue;
      }
      std::printf("  %s / %s: time %.2f", ours.c_str(), peer.c_str(), a->second / b->second);
      const auto x = sizes_.find(ours);
      const auto y = sizes_.find(peer);
      if (x != sizes_.end() && y != sizes_.end()) std::printf(", size %.2f", x->second / y->second);
      std::printf("\n");
    }
  }

 private:
  std::map<std::string, double> times_;
  std::map<std::string, double> sizes_;
};

// A whole program is timed by the clock on the wall.
benchmark::internal::Benchmark* AsProgram(benchmark::internal::Benchmark* benchmark) {
  return benchmark->Unit(benchmark::kMillisecond)->UseRealTime();
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const Workspace& w = TheWorkspace();
  benchmark::RegisterBenchmark("BM_InterpretAndRasterizeFullPanel",
                               BM_InterpretAndRasterizeFullPanel)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_PdfOfFullPanelInProcess", BM_PdfOfFullPanelInProcess)
      ->Unit(benchmark::kMillisecond);
  AsProgram(benchmark::RegisterBenchmark(
      "BM_MikprintProgram", BM_Program,
      std::vector<std::string>{MIKPRINT, w.stream.string(), "-o", w.out.string()}, std::nullopt,
      w.out));
  AsProgram(benchmark::RegisterBenchmark(
      "BM_MikpanelExportPdfProgram", BM_Program,
      std::vector<std::string>{MIKPANEL, "export", w.panel.string(), w.out.string(), "--paper",
                               "a3", "--force"},
      std::nullopt, w.out));

  const auto tiff2pdf = bench::FindOnPath("tiff2pdf");
  const auto pnmtotiff = bench::FindOnPath("pnmtotiff");
  if (tiff2pdf) {
    AsProgram(benchmark::RegisterBenchmark(
        "BM_Tiff2pdfProgram", BM_Program,
        std::vector<std::string>{tiff2pdf->string(), "-o", w.out.string(), w.tiff.string()},
        std::nullopt, w.out));
  } else {
    benchmark::AddCustomContext("tiff2pdf", "not on PATH: its comparisons are left out");
  }

  const auto convert = bench::FindOnPath("convert");
  if (!convert) {
    benchmark::AddCustomContext("ImageMagick",
                                "convert is not on PATH: its comparison is left out");
  } else if (bench::RunProgram({convert->string(), w.pbm.string(), w.out.string()}, std::nullopt) !=
             0) {
    benchmark::AddCustomContext(
        "ImageMagick",
        "convert cannot write PDF here (its security policy): its comparison is left out");
  } else {
    AsProgram(benchmark::RegisterBenchmark(
        "BM_ConvertPbmToPdfProgram", BM_Program,
        std::vector<std::string>{convert->string(), w.pbm.string(), w.out.string()}, std::nullopt,
        w.out));
  }

  // The batch's panels and pictures, each its own file.
  std::vector<fs::path> panels;
  std::vector<fs::path> pictures;
  const fs::path batch = w.directory / "batch";
  fs::create_directory(batch);
  for (int i = 0; i < BatchPanels; ++i) {
    // Names built by appends: GCC 12 misreads "P" + string as overlapping.
    std::string name = std::to_string(i);
    panels.push_back(batch / name.append(".PNL"));
    pictures.push_back(batch / name.replace(name.size() - 4, 4, ".pbm"));
    fs::copy_file(w.panel, panels.back());
    fs::copy_file(w.pbm, pictures.back());
  }
  AsProgram(benchmark::RegisterBenchmark("BM_MikpanelBatch100", BM_MikpanelBatch, panels))
      ->Iterations(3);
  if (tiff2pdf && pnmtotiff) {
    AsProgram(benchmark::RegisterBenchmark("BM_PnmtotiffTiff2pdfBatch100",
                                           BM_PnmtotiffTiff2pdfBatch, pictures, *pnmtotiff,
                                           *tiff2pdf))
        ->Iterations(3);
  } else {
    benchmark::AddCustomContext("netpbm",
                                "pnmtotiff or tiff2pdf is not on PATH: the batch "
                                "comparison is left out");
  }

  RatioReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Defaults
                                                : benchmark::ConsoleReporter::OO_Tabular);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios(
      {{"BM_MikpanelExportPdfProgram/real_time", "BM_Tiff2pdfProgram/real_time"},
       {"BM_MikprintProgram/real_time", "BM_Tiff2pdfProgram/real_time"},
       {"BM_MikpanelExportPdfProgram/real_time", "BM_ConvertPbmToPdfProgram/real_time"},
       {"BM_MikpanelBatch100/iterations:3/real_time",
        "BM_PnmtotiffTiff2pdfBatch100/iterations:3/real_time"}});
  benchmark::Shutdown();
  fs::remove_all(TheWorkspace().directory);
  return 0;
}
