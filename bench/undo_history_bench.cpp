// The undo history's costs on a full 1600 x 768 panel: taking a step where the editor waits
// between figures (the drawing compared with the last step where it lies, and the difference
// of the rows that changed kept), a wait with nothing changed or only the cursor moved, taking
// a step back and putting it back with Ctrl+Z and Ctrl+Y, and the memory a step holds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <span>

#include "editor/editor.h"
#include "editor/history/undo_keys.h"
#include "editor/program/memory_plan.h"
#include "editor/surface/cursor.h"
#include "editor/surface/panel_format.h"
#include "editor/surface/panel_memory.h"
#include "editor/surface/screen_window.h"
#include "panel_bench_drawing.h"
#include "platform/machine.h"
#include "platform/video_bios.h"

namespace {

// An editor on a format "1" panel holding `drawing`, its window loaded, the history started.
struct DrawingEditor {
  explicit DrawingEditor(const formats::PanelMemory& drawing)
      : machine(platform::Machine::ForTest({})),
        editor(std::make_unique<editor::Editor>(*machine)) {
    editor::program::ClaimMemory(*editor);
    machine->video().SetMode(6);
    editor::surface::SetPanelFormat(*editor, formats::PanelFormat::Columns132);
    const formats::PanelBlocks panel = editor::surface::PanelOf(*editor);
    for (int y = 0; y < formats::PanelRows; ++y) {
      std::ranges::copy(drawing.Blocks().Row(y), panel.Row(y).begin());
    }
    editor::surface::LoadScreen(*editor);
    editor::surface::DrawCursor(*editor);
    editor::history::NoteChange(*editor);
  }

  // A figure the size of a rectangle's side fixed inside a tool: 40 bytes of a screen row,
  // somewhere new each time.
  void DrawFigureOnScreen(int n) {
    const std::span<std::uint8_t, editor::surface::ScreenBytes> video =
        editor::surface::VideoOf(*editor);
    std::fill_n(video.begin() + (n % 2) * 8192 + (n / 2 % 96) * 80 + (n / 192) % 40, 40,
                static_cast<std::uint8_t>(0x5A + n));
  }

  // The same laid into the panel (a PAINEL operation): 40 bytes of a panel row below the window
  // (whose screen would cover a change above), somewhere new each time.
  void DrawFigure(int n) {
    const auto row = editor::surface::PanelOf(*editor).Row(200 + n % 560);
    std::fill_n(row.begin() + 20 + (n / 560) % 100, 40, static_cast<std::uint8_t>(0x5A + n));
  }

  // Every byte of the panel changed: the worst step there is.
  void ChangeEverything() {
    const formats::PanelBlocks panel = editor::surface::PanelOf(*editor);
    for (int y = 0; y < formats::PanelRows; ++y) {
      for (auto& byte : panel.Row(y)) byte = static_cast<std::uint8_t>(~byte);
    }
  }

  std::unique_ptr<platform::Machine> machine;
  std::unique_ptr<editor::Editor> editor;
};

void ReportStepMemory(benchmark::State& state, const editor::Editor& editor) {
  const editor::history::DrawingHistory& history = editor.history.drawing;
  state.counters["steps_kept"] = static_cast<double>(history.StepsBack());
  state.counters["bytes_per_step"] =
      static_cast<double>(history.StepBytes()) / static_cast<double>(history.StepsBack());
}

void BM_TakeStepOfAFigureOnTheScreen(benchmark::State& state) {
  DrawingEditor drawing(bench::DrawingPanel());
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    drawing.DrawFigureOnScreen(n++);
    state.ResumeTiming();
    editor::history::NoteChange(*drawing.editor);
  }
  ReportStepMemory(state, *drawing.editor);
}
BENCHMARK(BM_TakeStepOfAFigureOnTheScreen)->Unit(benchmark::kMicrosecond);

void BM_TakeStepOfAFigureInThePanel(benchmark::State& state) {
  DrawingEditor drawing(bench::DrawingPanel());
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    drawing.DrawFigure(n++);
    state.ResumeTiming();
    editor::history::NoteChange(*drawing.editor);
  }
  ReportStepMemory(state, *drawing.editor);
}
BENCHMARK(BM_TakeStepOfAFigureInThePanel)->Unit(benchmark::kMicrosecond);

void BM_TakeStepOfAWholePanelChange(benchmark::State& state) {
  DrawingEditor drawing(bench::NoisePanel());
  for (auto _ : state) {
    state.PauseTiming();
    drawing.ChangeEverything();
    state.ResumeTiming();
    editor::history::NoteChange(*drawing.editor);
  }
  ReportStepMemory(state, *drawing.editor);
}
BENCHMARK(BM_TakeStepOfAWholePanelChange)->Unit(benchmark::kMicrosecond);

// Ctrl+Z on a history of 100 figures, then Ctrl+Y outside the timing, so each round undoes the
// same step.
void BM_UndoAStep(benchmark::State& state) {
  DrawingEditor drawing(bench::DrawingPanel());
  for (int n = 0; n < 100; ++n) {
    drawing.DrawFigure(n);
    editor::history::NoteChange(*drawing.editor);
  }
  for (auto _ : state) {
    editor::history::ServeUndoKey(*drawing.editor, platform::keys::CtrlZ);
    state.PauseTiming();
    editor::history::ServeUndoKey(*drawing.editor, platform::keys::CtrlY);
    state.ResumeTiming();
  }
  ReportStepMemory(state, *drawing.editor);
}
BENCHMARK(BM_UndoAStep)->Unit(benchmark::kMicrosecond);

// A key wait with nothing changed: what every key between figures pays.
void BM_WaitWithoutAChange(benchmark::State& state) {
  DrawingEditor drawing(bench::DrawingPanel());
  for (auto _ : state) editor::history::NoteChange(*drawing.editor);
}
BENCHMARK(BM_WaitWithoutAChange)->Unit(benchmark::kMicrosecond);

// A key wait after the cursor moved one step, as between the keys that place a figure's points.
void BM_WaitAfterACursorMove(benchmark::State& state) {
  DrawingEditor drawing(bench::DrawingPanel());
  editor::surface::CursorState& cursor = drawing.editor->surface.cursor;
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    editor::surface::DrawCursor(*drawing.editor);
    cursor.target.x = static_cast<std::int16_t>(100 + n++ % 400);
    cursor.drawn = cursor.target;
    editor::surface::DrawCursor(*drawing.editor);
    state.ResumeTiming();
    editor::history::NoteChange(*drawing.editor);
  }
}
BENCHMARK(BM_WaitAfterACursorMove)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
