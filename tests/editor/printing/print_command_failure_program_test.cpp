// A print command that cannot start or ends with a failure, as a desktop user meets it: mik2d
// headless with MIK_PRINTER='|command'. The failure shows on the status line until a key, the
// drawing stays as it was, and a print the user cancelled with Esc is no failure.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "fixtures/program_run.h"
#include "editor/printing/print_failure.h"

namespace editor::printing {
namespace {

using editor::testing::TempDirectory;

constexpr std::string_view Drawing = "Enter F2 r Enter Right Right Down Down Enter Esc Esc\n";
// IMPRIMIR Painel with the box's items as they are; Enter answers "Prepare a impressora".
constexpr std::string_view Print = "F6 i p Enter Enter Enter Enter\n";

// The first line `command` writes on its standard error, run by the shell as the editor runs it.
std::string FirstErrorLine(const std::string& command) {
  std::FILE* pipe = popen(("sh -c '" + command + "' 2>&1 </dev/null").c_str(), "r");
  char line[256] = {};
  if (pipe == nullptr || std::fgets(line, sizeof line, pipe) == nullptr) line[0] = '\0';
  if (pipe != nullptr) pclose(pipe);
  std::string text = line;
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

platform::MonoBitmap Picture(const TempDirectory& dir, const std::string& name) {
  const platform::ImageReadResult read = platform::ReadImageFile(dir.root() / name);
  EXPECT_TRUE(read.error.empty()) << read.error;
  return read.picture;
}

TEST(PrintCommandFailureProgramTest, AFailedCommandIsToldOnTheStatusLineUntilAKey) {
  TempDirectory reference;
  ASSERT_EQ(testing::RunProgram(reference, std::string(Drawing), "--dump-panel drawn.png"), 0);
  const std::string missing = "mik_no_such_print_command";
  struct Case {
    const char* label;
    std::string command;
    std::string reason;  // empty: no failure to tell
    bool stream_kept;    // the command kept the stream in job.prn
  };
  const Case cases[] = {
      {"its own words", "cat >job.prn; echo \"sem papel na bandeja\" >&2; exit 3",
       "sem papel na bandeja", true},
      {"a status alone", "cat >job.prn; exit 4", "exit status 4", true},
      {"a long first line, cut",
       "cat >job.prn; echo; echo \"" + std::string(70, 'x') + "\" >&2; echo two >&2; exit 1",
       std::string(70, 'x'), true},
      {"a command that cannot start", missing, FirstErrorLine(missing), false},
      // Its standard input closed at once, so the editor's first write finds no reader.
      {"a command that stops reading", "exec <&-; echo \"parou de ler\" >&2; exit 2",
       "parou de ler", false},
      {"a command that does its job", "cat >job.prn", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TempDirectory dir;
    const std::string printer = "MIK_PRINTER='|" + c.command + "' ";
    ASSERT_EQ(testing::RunProgram(dir, std::string(Drawing) + std::string(Print),
                                  "--dump-screen screen.png --dump-panel panel.png", printer),
              0);
    const platform::MonoBitmap screen = Picture(dir, "screen.png");
    if (c.reason.empty()) {
      EXPECT_FALSE(testing::StatusLineShows(screen, PrintFailureMessage("")));
    } else {
      EXPECT_TRUE(testing::StatusLineShows(screen, PrintFailureMessage(c.reason)));
    }
    EXPECT_EQ(testing::FileBytes(dir.root() / "job.prn").size() > 100, c.stream_kept);
    EXPECT_EQ(Picture(dir, "panel.png").bits, Picture(reference, "drawn.png").bits);

    // A key for the message, and the editor goes on: the IMPRESSAO menu takes Esc, then the
    // exit question comes.
    const std::string go_on = c.reason.empty() ? "Esc Esc" : "Enter Esc Esc";
    ASSERT_EQ(testing::RunProgram(dir, std::string(Drawing) + std::string(Print) + go_on,
                                  "--dump-screen screen.png", printer),
              0);
    EXPECT_TRUE(testing::StatusLineShows(Picture(dir, "screen.png"), "Sair para o sistema (S/N)?"));
  }
}

TEST(PrintCommandFailureProgramTest, APrintCancelledWithEscIsNoFailure) {
  TempDirectory dir;
  // The command refuses the short stream a cancel leaves it.
  const std::string printer = "MIK_PRINTER='|cat >job.prn; echo \"stream cut short\" >&2; exit 1' ";
  std::string script(Drawing);
  script += "F6 i p Enter Enter Enter Enter Ahead:Esc";
  ASSERT_EQ(testing::RunProgram(dir, script, "--dump-screen screen.png", printer), 0);
  EXPECT_FALSE(testing::FileBytes(dir.root() / "job.prn").empty()) << "the print had begun";
  EXPECT_FALSE(testing::StatusLineShows(Picture(dir, "screen.png"),
                                        PrintFailureMessage("stream cut short")));
}

TEST(PrintFailureTest, TheMessageFitsTheStatusLineAndShowsOnlyWhatTheConsoleCan) {
  EXPECT_EQ(PrintFailureMessage("lp: Error - no default destination"),
            "Erro na impressao: lp: Error - no default destination  Tecle [ENTER].\a");
  EXPECT_EQ(PrintFailureMessage(std::string(42, 'z')),
            "Erro na impressao: " + std::string(42, 'z') + "  Tecle [ENTER].\a")
      << "42 characters of reason fit whole";
  EXPECT_EQ(PrintFailureMessage(std::string(100, 'y')).size(), 77u + 1) << "77 columns and the bell";
  EXPECT_EQ(PrintFailureMessage("custa $5 \xC3\xA9\tx"),
            "Erro na impressao: custa ?5 ??" "?x  Tecle [ENTER].\a");
}

}  // namespace
}  // namespace editor::printing
