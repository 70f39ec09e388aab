// Undo, redo, Ctrl+C and the window's close in random sequences, as a user mixes them: each
// seeded sequence is typed into mik2d headless, and the screen and the panel it ends with must
// be those of the reference, the same drawing made without the steps that were taken back
// (undo_sequences.h). A failing sequence is shrunk to the fewest actions that still fail.
//
// A few hundred sequences run in each test run, spread over the shards below; `--long` runs
// 10,000 instead and prints the figures (sequences, operations, faults).

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "undo_sequences.h"

namespace editor {
namespace {

namespace fs = std::filesystem;
using editor::testing::Action;
using editor::testing::Scripts;
namespace sequences = editor::testing::sequences;

bool long_run = false;

constexpr int Shards = 8;
constexpr int SequencesPerShard = 40;
constexpr int LongSequences = 10'000;
constexpr int SequenceLength = 24;

std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A folder of its own for one run, made and removed without changing the current directory,
// so that runs can go side by side in threads.
class RunFolder {
 public:
  RunFolder() {
    std::string pattern = (fs::temp_directory_path() / "mik_sequence_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
    root_ = pattern;
  }
  ~RunFolder() {
    std::error_code error;
    fs::remove_all(root_, error);
  }
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;
  const fs::path& root() const { return root_; }

 private:
  fs::path root_;
};

// Types `script` into mik2d in `folder`; false when it did not end with status 0.
bool Type(const fs::path& folder, const std::string& script, const std::string& dumps) {
  std::ofstream(folder / "keys.txt") << script;
  const fs::path program = MIK2D_PROGRAM;
  const std::string command = "cd '" + folder.string() + "' && XDG_STATE_HOME='" +
                              (folder / "state").string() + "' PATH='" +
                              program.parent_path().string() + ":/usr/bin:/bin' '" +
                              program.string() + "' --headless --keys keys.txt " + dumps +
                              " >output.txt 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A.PNL, the panel the sequences read: a rectangle and a line, saved by the editor itself.
const std::string& PanelToRead() {
  static const std::string bytes = [] {
    RunFolder folder;
    Type(folder.root(),
         "Enter Up Up F2 r Enter Left Left Left Down Down Down Down Enter Esc Esc "
         "F2 l Enter Right Right Right Right Right Enter Esc Esc F5 p g \"A\" Enter",
         "");
    return FileText(folder.root() / "A.PNL");
  }();
  return bytes;
}

// The screen and the panel `script` ends with, as their dump files; empty when it failed.
std::string EndPicture(const std::string& script) {
  RunFolder folder;
  std::ofstream(folder.root() / "A.PNL", std::ios::binary) << PanelToRead();
  if (!Type(folder.root(), script, "--dump-screen screen.pbm --dump-panel panel.pbm")) return "";
  return FileText(folder.root() / "screen.pbm") + FileText(folder.root() / "panel.pbm");
}

bool Fails(const Scripts& scripts) {
  const std::string typed = EndPicture(scripts.typed);
  return typed.empty() || typed != EndPicture(scripts.reference);
}

// Where the group of actions starting at `i` ends: a whole visit, or the action alone.
std::size_t GroupEnd(const std::vector<Action>& actions, std::size_t i) {
  if (actions[i].kind != Action::ToolVisit && actions[i].kind != Action::MenuVisit) return i + 1;
  std::size_t end = i + 1;
  while (end < actions.size() && actions[end].kind != Action::VisitEnd) ++end;
  return std::min(end + 1, actions.size());
}

// The fewest actions of a failing sequence that still fail: drop a whole visit or one action
// at a time while the rest still builds and fails.
std::vector<Action> Shrink(std::vector<Action> actions) {
  for (bool shorter = true; shorter;) {
    shorter = false;
    for (std::size_t i = 0; i < actions.size(); ++i) {
      for (std::size_t end : {GroupEnd(actions, i), i + 1}) {
        std::vector<Action> fewer = actions;
        fewer.erase(fewer.begin() + static_cast<long>(i), fewer.begin() + static_cast<long>(end));
        const std::optional<Scripts> scripts = sequences::Build(fewer);
        if (scripts && Fails(*scripts)) {
          actions = std::move(fewer);
          shorter = true;
          break;
        }
      }
    }
  }
  return actions;
}

struct Figures {
  std::atomic<int> sequences{0};
  std::atomic<int> operations{0};
  std::atomic<int> faults{0};
};

// Runs the sequences of seeds [first, first + count) on `threads` threads; each failing one is
// reported shrunk.
void RunSequences(std::uint32_t first, int count, int threads, Figures& figures) {
  std::atomic<int> next{0};
  std::mutex report;
  auto work = [&] {
    for (int n = next++; n < count; n = next++) {
      const std::uint32_t seed = first + static_cast<std::uint32_t>(n);
      const std::vector<Action> actions = sequences::Generate(seed, SequenceLength);
      const std::optional<Scripts> scripts = sequences::Build(actions);
      if (!scripts) continue;
      ++figures.sequences;
      figures.operations += scripts->operations;
      if (!Fails(*scripts)) continue;
      ++figures.faults;
      const std::optional<Scripts> shrunk = sequences::Build(Shrink(actions));
      const std::lock_guard<std::mutex> lock(report);
      ADD_FAILURE() << "seed " << seed << " gives another drawing than its reference\n"
                    << "typed:     " << shrunk->typed << "\nreference: " << shrunk->reference;
    }
  };
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) workers.emplace_back(work);
  for (std::thread& worker : workers) worker.join();
}

class UndoSequenceTest : public ::testing::TestWithParam<int> {};

TEST_P(UndoSequenceTest, EverySequenceEndsWithTheDrawingMadeWithoutWhatWasTakenBack) {
  Figures figures;
  if (long_run) {
    if (GetParam() != 0) GTEST_SKIP() << "the long run goes through shard 0";
    const int threads = std::max(2u, std::thread::hardware_concurrency() / 2);
    RunSequences(1'000'000, LongSequences, threads, figures);
    std::cout << "sequences " << figures.sequences << ", operations " << figures.operations
              << ", faults " << figures.faults << "\n";
  } else {
    RunSequences(static_cast<std::uint32_t>(GetParam()) * SequencesPerShard, SequencesPerShard,
                 2, figures);
  }
  // Nearly every seed gives a sequence the model accepts, and they do things.
  EXPECT_GT(figures.sequences, (long_run ? LongSequences : SequencesPerShard) * 9 / 10);
  EXPECT_GT(figures.operations, figures.sequences * 3);
}

INSTANTIATE_TEST_SUITE_P(Shards, UndoSequenceTest, ::testing::Range(0, Shards));

// Sequences the random ones found, shrunk and kept by name.
struct Named {
  const char* what;
  std::vector<Action> actions;
};

Action Make(Action::Kind kind, Action::Tool tool = Action::Line, int dx = 0, int dy = 0) {
  Action a;
  a.kind = kind;
  a.tool = tool;
  a.dx = dx;
  a.dy = dy;
  return a;
}

Action End(Action::End end) {
  Action a;
  a.kind = Action::VisitEnd;
  a.end = end;
  return a;
}

TEST(UndoSequenceRegressionTest, ShrunkSequencesGiveTheirReferenceDrawing) {
  for (const Named& c : std::vector<Named>{
           {"a figure lost to Ctrl+C inside a tool, brought back by Ctrl+Z",
            {Make(Action::ToolVisit, Action::Rectangle), Make(Action::Figure, Action::Line, 2, 1),
             End(Action::CtrlC), Make(Action::Undo)}},
           {"undo at the main loop, then a paged window",
            {Make(Action::ToolVisit), Make(Action::Figure, Action::Line, 1, 2), End(Action::Leave),
             Make(Action::Page, Action::Line, 0, 1), Make(Action::Undo)}},
       }) {
    SCOPED_TRACE(c.what);
    const std::optional<Scripts> scripts = sequences::Build(c.actions);
    ASSERT_TRUE(scripts);
    EXPECT_FALSE(Fails(*scripts)) << scripts->typed << "\n" << scripts->reference;
  }
}

}  // namespace
}  // namespace editor

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--long") editor::long_run = true;
  }
  return RUN_ALL_TESTS();
}
