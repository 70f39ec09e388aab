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
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/fixtures/temp_folder.h"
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

// A.PNL, the panel the sequences read: a rectangle and a line, saved by the editor itself (the
// model keeps their boxes clear of new lines).
const std::string& PanelToRead() {
  static const std::string bytes = [] {
    const test_fixtures::TempFolder folder("mik_sequence");
    Type(folder.root(),
         "Enter Up Up F2 r Enter Left Left Left Down Down Down Down Enter Esc Esc "
         "F2 l Enter Right Right Right Right Right Enter Esc Esc F5 p g \"A\" Enter",
         "");
    return FileText(folder.root() / "A.PNL");
  }();
  return bytes;
}

// The screen and the panel `script` ends with, as their dump files; empty when it failed
// twice (once may be the machine, short of processes).
std::string EndPicture(const std::string& script) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    const test_fixtures::TempFolder folder("mik_sequence");
    std::ofstream(folder.root() / "A.PNL", std::ios::binary) << PanelToRead();
    if (Type(folder.root(), script, "--dump-screen screen.pbm --dump-panel panel.pbm")) {
      return FileText(folder.root() / "screen.pbm") + FileText(folder.root() / "panel.pbm");
    }
  }
  return "";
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

// A sequence written in short: words apart, each one action. "visit:r" enters a tool (l line,
// r rectangle, u ellipse, i invert, p PAINEL line), "fig:ox,oy,dx,dy" a figure, "end:leave",
// "end:ctrlc" or "end:close" the visit's end; "menu" enters the TELA menu, "text:ab" and "zoom"
// are its operations; "undo", "redo", "restart" (Ctrl+C), "close", "page:+" or "page:-",
// "move:dx,dy", "save" and "read" the rest.
std::vector<Action> Parse(const std::string& words) {
  std::vector<Action> actions;
  std::istringstream in(words);
  for (std::string word; in >> word;) {
    const std::string name = word.substr(0, word.find(':'));
    const std::string value = word.find(':') == std::string::npos ? "" : word.substr(word.find(':') + 1);
    std::vector<int> numbers;
    if (name == "fig" || name == "move") {
      std::istringstream list(value);
      for (std::string number; std::getline(list, number, ',');) numbers.push_back(std::stoi(number));
    }
    Action a;
    if (name == "visit") {
      a.kind = Action::ToolVisit;
      a.tool = value == "l"   ? Action::Line
               : value == "r" ? Action::Rectangle
               : value == "u" ? Action::Circle
               : value == "i" ? Action::Invert
                              : Action::PanelLine;
    } else if (name == "fig") {
      a.kind = Action::Figure;
      a.ox = numbers.at(0);
      a.oy = numbers.at(1);
      a.dx = numbers.at(2);
      a.dy = numbers.at(3);
    } else if (name == "end") {
      a.kind = Action::VisitEnd;
      a.end = value == "leave" ? Action::Leave : value == "ctrlc" ? Action::CtrlC : Action::CloseN;
    } else if (name == "menu") {
      a.kind = Action::MenuVisit;
    } else if (name == "text") {
      a.kind = Action::Text;
      a.text = value;
    } else if (name == "zoom") {
      a.kind = Action::ZoomEdit;
    } else if (name == "page") {
      a.kind = Action::Page;
      a.dy = value == "+" ? 1 : -1;
    } else if (name == "move") {
      a.kind = Action::Move;
      a.dx = numbers.at(0);
      a.dy = numbers.at(1);
    } else {
      a.kind = name == "undo"      ? Action::Undo
               : name == "redo"    ? Action::Redo
               : name == "restart" ? Action::Restart
               : name == "close"   ? Action::Close
               : name == "save"    ? Action::Save
                                   : Action::Read;
    }
    actions.push_back(a);
  }
  return actions;
}

// Sequences the random ones found in the editor as it was, shrunk and kept by name.
TEST(UndoSequenceRegressionTest, ShrunkSequencesGiveTheirReferenceDrawing) {
  struct Named {
    const char* what;
    const char* actions;
  };
  for (const Named& c : std::vector<Named>{
           {"a save is no step: Ctrl+Z after it takes the figure back",
            "visit:r fig:-1,0,2,2 end:leave save undo"},
           {"redo survives a save", "menu text:a0 end:ctrlc undo save redo"},
           {"a save, a paged window and Ctrl+Z", "save page:+ undo"},
           {"a zoom edit is kept by a close at the TELA menu", "menu zoom end:close"},
           {"a text is kept by a close at the TELA menu", "menu text:b0 end:close"},
           {"a text and a zoom edit in one TELA visit are two steps",
            "menu text:a0 zoom end:leave undo restart"},
           {"a figure lost to Ctrl+C inside its tool comes back with Ctrl+Z",
            "visit:r fig:-2,2,-2,2 end:ctrlc undo restart"},
           {"undo and redo inside a tool, then Ctrl+C there",
            "visit:i fig:1,3,3,-3 undo redo end:ctrlc"},
           {"two figures in one visit, Ctrl+Z at the main loop, then Ctrl+C",
            "visit:u fig:-1,2,1,1 fig:2,-2,1,-3 end:leave undo restart"},
           {"the name a Ctrl+C forgets is no step: Ctrl+Z takes the read back",
            "read visit:p end:ctrlc undo"},
       }) {
    SCOPED_TRACE(c.what);
    const std::optional<Scripts> scripts = sequences::Build(Parse(c.actions));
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
