// The cost of the keys a user types most: cursor moves (a few pixel writes each), scrolls at the
// screen's edges (one store and one load of the screen) and lines with the TELA line tool. A
// script of 1,000 such keys is run through the common key handler and the line tool in one
// process, and typed into the whole mik2d program, headless.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <variant>

#include "editor/editor.h"
#include "editor/navigation/common_keys.h"
#include "editor/program/memory_plan.h"
#include "editor/surface/cursor.h"
#include "editor/tools/line_tool.h"
#include "editor/ui/key_reader.h"
#include "platform/key_script.h"
#include "platform/machine.h"
#include "platform/video_bios.h"

namespace {

constexpr int Rounds = 20;  // of 50 keys each

std::string Repeat(const std::string& key, int count) {
  std::string keys;
  for (int i = 0; i < count; ++i) keys += key + " ";
  return keys;
}

// 50 keys: right past the screen's edge (a scroll), down, one line with the tool opened by
// `open_keys` and left by `leave_keys` (one or two keys each, counted in `tool_keys`), back
// left and up.
std::string Round(const std::string& open_keys, const std::string& leave_keys, int tool_keys) {
  const int extra = tool_keys - 2;
  return Repeat("Right", 16 - extra) + Repeat("Down", 8) + open_keys +
         " Enter Right Right Down Enter " + leave_keys + " " + Repeat("Left", 12 - extra) +
         Repeat("Up", 7);
}

void BM_ThousandKeysInProcess(benchmark::State& state) {
  std::string script;
  for (int i = 0; i < Rounds; ++i) script += Round("F2", "Esc", 2);
  const auto steps = std::get<std::vector<platform::ScriptStep>>(platform::ParseKeyScript(script));
  for (auto _ : state) {
    state.PauseTiming();
    auto machine = platform::Machine::ForTest(steps);
    auto editor = std::make_unique<editor::Editor>(*machine);
    editor::program::ClaimMemory(*editor);
    machine->video().SetMode(6);
    editor::surface::DrawCursor(*editor);
    state.ResumeTiming();
    try {
      for (;;) {
        const platform::KeyWord key = editor::ui::ReadKey(*editor, editor::ui::KeyMode::Normal);
        if (key == platform::keys::F2) {
          editor::tools::ScreenLineTool(*editor);
        } else {
          editor::navigation::CommonKeys(*editor, key);
        }
      }
    } catch (const platform::ProgramExit&) {
    }
  }
  state.counters["keys"] = static_cast<double>(steps.size());
}
BENCHMARK(BM_ThousandKeysInProcess)->Unit(benchmark::kMillisecond);

// The whole program: start-up, the 1,000 keys through the main loop and the TELA menu, and the
// screen and panel dumps at the end.
void BM_ThousandKeysWholeProgram(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("mik_keys_bench_" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::string script = "Enter ";
  for (int i = 0; i < Rounds; ++i) script += Round("F2 l", "Esc Esc", 4);
  std::ofstream(dir / "keys.txt") << script;
  const fs::path program = MIK2D_PROGRAM;
  // Each run starts without the recovery copy the run before it left.
  const std::string command = "cd '" + dir.string() + "' && rm -rf state && XDG_STATE_HOME='" +
                              (dir / "state").string() + "' PATH='" +
                              program.parent_path().string() + ":/usr/bin:/bin' '" +
                              program.string() +
                              "' --headless --keys keys.txt --dump-screen screen.png"
                              " --dump-panel panel.png >output.txt 2>&1";
  for (auto _ : state) {
    const int status = std::system(command.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("mik2d failed");
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_ThousandKeysWholeProgram)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
