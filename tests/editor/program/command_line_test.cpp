// The editor's own command line, read before the machine boots.

#include "editor/program/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace editor::program {
namespace {

// Each row is parsed afresh and its verdict compared first. The panel name and dump path count
// only for rows that run, so Help and Refuse rows leave them empty.
TEST(CommandLineTest, EachArgumentIsAnOptionItsValueOrThePanelName) {
  using enum CommandLineVerdict;
  struct Case {
    std::vector<std::string_view> arguments;
    CommandLineVerdict verdict;
    std::string panel_name;
    std::string dump_panel_path;
  };
  // A bare "--" ends the options, so "-traco.pnl" after it is a name. In the last row "--bogus"
  // and "x" are then two names, and two are refused. "--dump-panel" is refused both without a
  // value and with "panel.jpg".
  const Case cases[] = {
      {{}, Run, "", ""},
      {{"PLANTA.PNL"}, Run, "PLANTA.PNL", ""},
      {{"--headless", "--keys", "k.txt", "planta"}, Run, "planta", ""},
      // A machine option's value is never the panel's name.
      {{"--dump-screen", "s.png", "--dump-panel", "p.pbm"}, Run, "", "p.pbm"},
      {{"--keys", "k.txt", "--dump-panel", "p.png", "/home/u/CASA.PNL"}, Run, "/home/u/CASA.PNL",
       "p.png"},
      {{"--", "-traco.pnl"}, Run, "-traco.pnl", ""},
      {{"-"}, Run, "-", ""},
      {{"-h"}, Help, "", ""},
      {{"PLANTA.PNL", "-h"}, Help, "", ""},
      {{"--bogus"}, Refuse, "", ""},
      {{"-x", "PLANTA.PNL"}, Refuse, "", ""},
      {{"A.PNL", "B.PNL"}, Refuse, "", ""},
      {{"--dump-panel"}, Refuse, "", ""},
      {{"--dump-panel", "panel.jpg"}, Refuse, "", ""},
      {{"--", "--bogus", "x"}, Refuse, "", ""},
  };
  for (const Case& c : cases) {
    std::string label;
    for (std::string_view argument : c.arguments) label += std::string(argument) + " ";
    SCOPED_TRACE(label);
    const ParsedCommandLine parsed = ParseCommandLine(c.arguments);
    EXPECT_EQ(parsed.verdict, c.verdict);
    if (c.verdict == Refuse) {
      // A refusal has to bring a text that explains it.
      EXPECT_FALSE(parsed.problem.empty());
      continue;
    }
    // Help wins even when a panel name stands before it.
    if (c.verdict == Help) continue;
    EXPECT_EQ(parsed.line.panel_name, c.panel_name);
    EXPECT_EQ(parsed.line.dump_panel_path, c.dump_panel_path);
  }
}

TEST(CommandLineTest, TheRefusalNamesWhatIsWrong) {
  const std::vector<std::string_view> unknown = {"--bogus"};
  EXPECT_NE(ParseCommandLine(unknown).problem.find("--bogus"), std::string::npos);
  const std::vector<std::string_view> two = {"A.PNL", "B.PNL"};
  // The name reported is the second one, the first being acceptable by itself.
  EXPECT_NE(ParseCommandLine(two).problem.find("B.PNL"), std::string::npos);
}

}  // namespace
}  // namespace editor::program
