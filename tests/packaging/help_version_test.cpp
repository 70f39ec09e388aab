// --help and --version of every program, run as a user would run them from a terminal: no
// display, no machine options. Each must answer at once on standard output with status 0.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "tests/fixtures/temp_folder.h"

namespace {

struct Outcome {
  int status = -1;  // -1 when the program did not exit by itself
  std::string out;
  std::string err;
};

// Runs a built program with `arguments`, without a display and with a time limit, since a
// program that opened a window there would wait for ever (a long one: the sanitizer build on a
// loaded machine starts slowly).
Outcome RunProgram(const std::string& program, const std::string& arguments) {
  const test_fixtures::TempFolder folder("mik_help");
  const std::filesystem::path err_path = folder.Path("err.txt");
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 '" +
                              std::string(std::getenv("MIK_BIN_DIR")) + "/" + program + "' " +
                              arguments + " 2>'" + err_path.string() + "'";
  Outcome outcome;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return outcome;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
    outcome.out.append(buffer, n);
  }
  const int status = pclose(pipe);
  if (WIFEXITED(status) && WEXITSTATUS(status) != 124) outcome.status = WEXITSTATUS(status);
  std::ifstream err(err_path);
  outcome.err.assign(std::istreambuf_iterator<char>(err), {});
  return outcome;
}

struct Program {
  std::string name;
  bool machine_options;  // runs on the machine, so --help lists the machine options
};

const Program Programs[] = {
    {"mik2d", true},  {"mik21.ovl", true}, {"miklote", true},   {"crvfix", true},
    {"mikcop", true}, {"mikpanel", false}, {"mikprint", false},
};

TEST(HelpAndVersionTest, EveryProgramAnswersBothAtOnceOnStandardOutput) {
  for (const Program& program : Programs) {
    SCOPED_TRACE(program.name);
    const Outcome version = RunProgram(program.name, "--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, program.name + " (MIK2D) " MIK_VERSION "\n");
    EXPECT_EQ(version.err, "");

    // Behind a machine option, as GNU programs take --help among their options.
    const Outcome help =
        RunProgram(program.name, program.machine_options ? "--headless --help" : "--help");
    EXPECT_EQ(help.status, 0);
    // mikpanel's usage line starts in lower case.
    std::string usage_line = help.out.substr(0, help.out.find('\n'));
    if (!usage_line.empty()) usage_line[0] = static_cast<char>(std::toupper(usage_line[0]));
    EXPECT_EQ(usage_line.rfind("Usage: " + program.name + " ", 0), 0u) << usage_line;
    EXPECT_NE(help.out.find("--version"), std::string::npos);
    EXPECT_EQ(help.out.find("--keys FILE") != std::string::npos, program.machine_options);
    EXPECT_NE(help.out.find("man " + program.name + "\n"), std::string::npos);
    EXPECT_EQ(help.err, "");
  }
}

TEST(HelpAndVersionTest, AfterTheEndOfOptionsTheyAreArguments) {
  // mikpanel takes "--" as an unknown command, and refuses it with status 2.
  const Outcome outcome = RunProgram("mikpanel", "-- --version");
  EXPECT_EQ(outcome.status, 2);
  EXPECT_EQ(outcome.out, "");
}

// The settings a user can give the editor's machine, and the other programs of the system.
constexpr std::string_view Settings[] = {"MIK_MEMORY_KB", "MIK_BUSY_WAIT_NS", "MIK_PRINTER",
                                         "MIK_MOUSE",     "MIK_SCALE",        "MIK_DRIVE_A"};
constexpr std::string_view Companions[] = {"mik21.ovl", "miklote",  "crvfix",
                                           "mikcop",    "mikpanel", "mikprint"};

TEST(HelpAndVersionTest, TheEditorsHelpAndManualPageNameEverySettingAndCompanion) {
  const std::string help = RunProgram("mik2d", "--help").out;
  std::ifstream page_file(MIK_EDITOR_MAN_PAGE);
  const std::string page(std::istreambuf_iterator<char>(page_file), {});
  ASSERT_FALSE(page.empty());
  for (const std::string_view setting : Settings) {
    EXPECT_NE(help.find(setting), std::string::npos) << setting;
    EXPECT_NE(page.find(setting), std::string::npos) << setting;
  }
  const std::string see_also = page.substr(page.find(".SH SEE ALSO"));
  for (const std::string_view program : Companions) {
    EXPECT_NE(see_also.find(".BR " + std::string(program) + " (1)"), std::string::npos)
        << program;
  }
}

}  // namespace
