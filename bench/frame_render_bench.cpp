// Cost of turning the adapter's screen into a frame for the window: the conversion alone, and the
// whole Present path (conversion, the changed rows composed at the window's size and copied to
// its surface) on SDL's off-screen video driver.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/screen_picture.h"
#include "platform/sdl/sdl_display.h"

namespace {

using platform::ScreenState;

// A drawing-like mode 6 screen: every byte a different pattern, white ink.
std::unique_ptr<ScreenState> GraphicsScreen() {
  auto screen = std::make_unique<ScreenState>();
  screen->mode = 6;
  screen->palette = 0x3F;
  for (std::size_t i = 0; i < screen->video.size(); ++i) {
    screen->video[i] = static_cast<std::uint8_t>(i * 37 + (i >> 7));
  }
  return screen;
}

// A full 80 x 25 text screen in many colours, with the cursor shown.
std::unique_ptr<ScreenState> TextScreen() {
  auto screen = std::make_unique<ScreenState>();
  screen->mode = 3;
  screen->cursor_visible = true;
  screen->cursor_row = 12;
  screen->cursor_column = 40;
  for (std::size_t cell = 0; cell < 80 * 25; ++cell) {
    screen->video[cell * 2] = static_cast<std::uint8_t>(0x20 + cell % 0xDF);
    screen->video[cell * 2 + 1] = static_cast<std::uint8_t>(cell * 7);
  }
  return screen;
}

void RenderFrame(benchmark::State& state, const ScreenState& screen) {
  std::vector<std::uint32_t> pixels(platform::ScreenWidthPx * platform::ScreenHeightPx);
  for (auto _ : state) {
    platform::RenderScreenRgb(screen, true, pixels);
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
}

void BM_FrameMode6(benchmark::State& state) { RenderFrame(state, *GraphicsScreen()); }
BENCHMARK(BM_FrameMode6);

void BM_FrameText(benchmark::State& state) { RenderFrame(state, *TextScreen()); }
BENCHMARK(BM_FrameText);

// Present only draws a changed screen, so the benchmark alternates two screens that differ in one
// row. SDL's dummy video driver keeps the window's surface in memory; its 1024 x 768 display
// gives a 938 x 704 window, where the picture is magnified and scaled down.
void BM_FramePresent(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  std::unique_ptr<platform::DisplayBackend> display =
      platform::sdl::CreateSdlDisplay("bench", platform::ScaleMode::Aspect);
  if (!display) {
    state.SkipWithError("no SDL video driver");
    return;
  }
  std::unique_ptr<ScreenState> screens[] = {GraphicsScreen(), GraphicsScreen()};
  screens[1]->video[100] ^= 0xFF;
  std::size_t next = 0;
  for (auto _ : state) {
    display->Present(*screens[next]);
    next ^= 1;
  }
}
BENCHMARK(BM_FramePresent)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
