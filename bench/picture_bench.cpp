// mikpanel's pictures in and out against the tools a user would reach for otherwise: importing
// a 1600 x 768 grey photo with each dither against ImageMagick's convert (-dither with
// -monochrome, -ordered-dither o8x8 for Bayer; ImageMagick has no Atkinson, so Floyd-Steinberg
// stands in), and tracing a full drawing into SVG against the potrace program on its PBM.
// Each pair runs in turn within one benchmark, which reports both times and their ratio
// (`speedup`: the other tool's time over ours). Each side's time is its whole program run:
// mikpanel reads the panel file, finds its printer configuration (MIK.CNF) for the printed
// size, traces, and writes the SVG durably (flushed to the disk, then renamed into place);
// potrace reads the PBM made beforehand from the same drawing, traces with its defaults, and
// writes its SVG without flushing it to the disk. The two SVGs are then rendered back with
// rsvg-convert (when on PATH) at a pixel a panel pixel, and the drawing's ink pixels with no
// rendered ink within a pixel counted (`ours_lost_px`, `theirs_lost_px`), and the rendered ink
// with no ink of the drawing within a pixel (`ours_extra_px`, `theirs_extra_px`): potrace as
// it traces a PBM thins one-pixel lines and rounds their ends away. In-process figures show
// the work alone, the tracing on 1, 2 and all the threads the machine has; for the whole
// program on a small machine, run it under `taskset -c 0,1`.
// A comparison whose program is not on PATH is left out with a note.

#include <benchmark/benchmark.h>
#include <png.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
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
#include "tools/pictures/dither.h"
#include "tools/pictures/outline_trace.h"
#include "tools/pictures/vector_drawing.h"

namespace {

namespace fs = std::filesystem;
using bench::FindOnPath;
using bench::RunProgram;
using tools::pictures::Dither;
using tools::pictures::GreyPicture;

// A photo-like grey picture: soft light and shade with fine texture, every level present.
GreyPicture PhotoPicture() {
  GreyPicture photo = GreyPicture::Blank(1600, 768);
  for (int y = 0; y < photo.height; ++y) {
    for (int x = 0; x < photo.width; ++x) {
      const double light = 0.5 + 0.3 * std::sin(x / 170.0) * std::cos(y / 90.0) +
                           0.15 * std::sin((x + 2 * y) / 23.0) + 0.05 * std::sin(x * y / 997.0);
      photo.At(x, y) = static_cast<std::uint8_t>(std::clamp(std::lround(255 * light), 0L, 255L));
    }
  }
  return photo;
}

// The picture as an 8-bit grey PNG, by libpng's simplified writer.
std::vector<std::uint8_t> GreyPng(const GreyPicture& picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_GRAY;
  png_alloc_size_t size = 0;
  png_image_write_to_memory(&image, nullptr, &size, 0, picture.levels.data(), 0, nullptr);
  std::vector<std::uint8_t> bytes(size);
  png_image_write_to_memory(&image, bytes.data(), &size, 0, picture.levels.data(), 0, nullptr);
  bytes.resize(size);
  return bytes;
}

struct Workspace {
  fs::path directory;
  fs::path photo;    // the grey photo, PNG
  fs::path drawing;  // a full drawing as a panel file
  fs::path pbm;      // the same drawing as a PBM
};

Workspace& TheWorkspace() {
  static Workspace workspace = [] {
    const fs::path dir = bench::MakeTempFolder("picture_bench");
    Workspace w{dir, dir / "photo.png", dir / "drawing.pnl", dir / "drawing.pbm"};
    const formats::PanelMemory panel = bench::DrawingPanel();
    std::string error = platform::WriteHostFileAtomically(w.photo, GreyPng(PhotoPicture()),
                                                          platform::IfExists::Replace);
    error += platform::WriteHostFileAtomically(
        w.drawing,
        formats::EncodePanelFile(panel.Blocks(), formats::PanelFormat::Columns132,
                                 formats::BlankPanelHeader()),
        platform::IfExists::Replace);
    error += platform::WriteImageFile(w.pbm, formats::PanelToBitmap(panel.Blocks(), 1600),
                                      platform::IfExists::Replace);
    if (!error.empty()) {
      std::fprintf(stderr, "%s\n", error.c_str());
      std::exit(1);
    }
    return w;
  }();
  return workspace;
}

double SecondsOf(const std::vector<std::string>& arguments, const std::optional<fs::path>& output,
                 bool& failed) {
  const auto start = std::chrono::steady_clock::now();
  failed |= RunProgram(arguments, output) != 0;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Ours and the other tool's, one after the other in every iteration.
void ComparePrograms(benchmark::State& state, const std::vector<std::string>& ours,
                     const std::vector<std::string>& theirs,
                     const std::optional<fs::path>& their_output = std::nullopt) {
  double our_seconds = 0, their_seconds = 0;
  for (auto _ : state) {
    bool failed = false;
    our_seconds += SecondsOf(ours, std::nullopt, failed);
    their_seconds += SecondsOf(theirs, their_output, failed);
    if (failed) {
      state.SkipWithError("a program failed");
      return;
    }
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["ours_ms"] = 1000 * our_seconds / n;
  state.counters["theirs_ms"] = 1000 * their_seconds / n;
  state.counters["speedup"] = their_seconds / our_seconds;
}

const char* DitherName(Dither dither) {
  switch (dither) {
    case Dither::None:
      return "none";
    case Dither::FloydSteinberg:
      return "floyd-steinberg";
    case Dither::Atkinson:
      return "atkinson";
    case Dither::Bayer:
      return "bayer";
  }
  return "none";
}

void BM_ImportAgainstConvert(benchmark::State& state, Dither dither, const fs::path& convert) {
  const Workspace& w = TheWorkspace();
  const std::string ours_out = (w.directory / "ours.pnl").string();
  const std::string theirs_out = (w.directory / "theirs.pbm").string();
  std::vector<std::string> theirs = {convert.string(), w.photo.string()};
  if (dither == Dither::Bayer) {
    theirs.insert(theirs.end(), {"-colorspace", "gray", "-ordered-dither", "o8x8"});
  } else {
    theirs.insert(theirs.end(),
                  {"-dither", dither == Dither::None ? "None" : "FloydSteinberg", "-monochrome"});
  }
  theirs.push_back(theirs_out);
  ComparePrograms(
      state,
      {MIKPANEL, "import", w.photo.string(), ours_out, "--dither", DitherName(dither), "--force"},
      theirs);
}

// Pixels one picture has as ink with no ink of the other within a pixel.
int StrayPixels(const platform::MonoBitmap& a, const platform::MonoBitmap& b) {
  int stray = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      if (!a.Get(x, y)) continue;
      bool near = false;
      for (int ny = std::max(0, y - 1); ny <= std::min(b.height - 1, y + 1) && !near; ++ny) {
        for (int nx = std::max(0, x - 1); nx <= std::min(b.width - 1, x + 1) && !near; ++nx) {
          near = b.Get(nx, ny);
        }
      }
      stray += !near;
    }
  }
  return stray;
}

// `svg` rendered at 1600 x 768 against the drawing: its ink pixels with no rendered ink within a
// pixel (lost), and the rendered ink with no ink of the drawing within a pixel (extra).
void CountStrayInk(benchmark::State& state, const std::string& side, const fs::path& svg,
                   const fs::path& rsvg_convert) {
  const fs::path png = svg.string() + ".png";
  if (RunProgram({rsvg_convert.string(), "--width", "1600", "--height", "768", "--background-color",
                  "white", svg.string(), "-o", png.string()},
                 std::nullopt) != 0) {
    return;
  }
  const platform::ImageReadResult back = platform::ReadImageFile(png);
  if (!back.error.empty() || back.picture.width != 1600 || back.picture.height != 768) return;
  const formats::PanelMemory panel = bench::DrawingPanel();
  const platform::MonoBitmap drawing = formats::PanelToBitmap(panel.Blocks(), 1600);
  state.counters[side + "_lost_px"] = StrayPixels(drawing, back.picture);
  state.counters[side + "_extra_px"] = StrayPixels(back.picture, drawing);
}

void BM_SvgAgainstPotrace(benchmark::State& state, const fs::path& potrace) {
  const Workspace& w = TheWorkspace();
  const fs::path ours = w.directory / "ours.svg", theirs = w.directory / "theirs.svg";
  ComparePrograms(state, {MIKPANEL, "export", w.drawing.string(), ours.string(), "--force"},
                  {potrace.string(), "--svg", w.pbm.string(), "-o", theirs.string()});
  if (const auto rsvg_convert = FindOnPath("rsvg-convert")) {
    CountStrayInk(state, "ours", ours, *rsvg_convert);
    CountStrayInk(state, "theirs", theirs, *rsvg_convert);
  }
}

void BM_DitherInProcess(benchmark::State& state, Dither dither) {
  const GreyPicture photo = PhotoPicture();
  for (auto _ : state) {
    benchmark::DoNotOptimize(tools::pictures::Dithered(photo, dither, 128).bits.data());
  }
}

void BM_TraceInProcess(benchmark::State& state) {
  const formats::PanelMemory panel = bench::DrawingPanel();
  const platform::MonoBitmap picture = formats::PanelToBitmap(panel.Blocks(), 1600);
  const int threads = static_cast<int>(state.range(0));
  for (auto _ : state) {
    const auto outlines =
        tools::pictures::TraceOutlines(picture, tools::pictures::TracePieces, threads);
    benchmark::DoNotOptimize(outlines->data());
  }
}

void BM_TraceToSvgInProcess(benchmark::State& state) {
  const formats::PanelMemory panel = bench::DrawingPanel();
  const platform::MonoBitmap picture = formats::PanelToBitmap(panel.Blocks(), 1600);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const auto outlines = tools::pictures::TraceOutlines(picture);
    const std::string svg =
        tools::pictures::SvgDrawing(*outlines, {1600, 768, 25.4 / 120, 25.4 / 72});
    bytes = svg.size();
    benchmark::DoNotOptimize(svg.data());
  }
  state.counters["svg_bytes"] = static_cast<double>(bytes);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  for (const Dither dither :
       {Dither::None, Dither::FloydSteinberg, Dither::Atkinson, Dither::Bayer}) {
    benchmark::RegisterBenchmark((std::string("BM_DitherInProcess/") + DitherName(dither)).c_str(),
                                 BM_DitherInProcess, dither)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("BM_TraceInProcess", BM_TraceInProcess)
      ->ArgName("threads")
      ->Args({1})
      ->Args({2})
      ->Args({tools::pictures::MachineThreads()})
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RegisterBenchmark("BM_TraceToSvgInProcess", BM_TraceToSvgInProcess)
      ->Unit(benchmark::kMillisecond);
  if (const auto convert = FindOnPath("convert")) {
    for (const Dither dither :
         {Dither::None, Dither::FloydSteinberg, Dither::Atkinson, Dither::Bayer}) {
      benchmark::RegisterBenchmark(
          (std::string("BM_ImportAgainstConvert/") + DitherName(dither)).c_str(),
          BM_ImportAgainstConvert, dither, *convert)
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime();
    }
  } else {
    std::fprintf(stderr, "convert is not on PATH: the comparison with ImageMagick is skipped\n");
  }
  if (const auto potrace = FindOnPath("potrace")) {
    benchmark::RegisterBenchmark("BM_SvgAgainstPotrace", BM_SvgAgainstPotrace, *potrace)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  } else {
    std::fprintf(stderr,
                 "potrace is not on PATH: the comparison with the potrace program is skipped\n");
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::remove_all(TheWorkspace().directory);
  return 0;
}
