/*
 * Checks how a command line is divided between the machine and the program it runs.
 * ParseMachineArguments gives either the parsed options with the program's remaining words, or a
 * text saying what is wrong, and each test first makes sure which of the two came back.
 */
#include "platform/machine_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace platform {
namespace {

using Words = std::vector<std::string>;

// An empty path means that the option was not given.
struct ParsedCase {
  const char* name;
  Words argv;
  bool headless;
  const char* keys_path;
  const char* dump_screen_path;
  Words program_args;
};

TEST(MachineArguments, OptionsAreTakenOutAndTheProgramsArgumentsKeptInOrder) {
  // The word after a file option is taken as its name even when it looks like an option, so
  // "--keys --headless" does not turn headless on. The first "--" is dropped and ends the options;
  // a second one is passed on to the program. The program's name stays first among its arguments.
  const ParsedCase cases[] = {
      {"no arguments", {"mik2d"}, false, "", "", {"mik2d"}},
      {"headless before a panel",
       {"mik2d", "--headless", "A.PNL"},
       true,
       "",
       "",
       {"mik2d", "A.PNL"}},
      {"files of both options",
       {"mik2d", "--keys", "k.txt", "--dump-screen", "s.png"},
       false,
       "k.txt",
       "s.png",
       {"mik2d"}},
      {"options after a program argument",
       {"mik2d", "A.PNL", "--headless", "-x"},
       true,
       "",
       "",
       {"mik2d", "A.PNL", "-x"}},
      {"a PBM dump", {"mikcop", "--dump-screen", "tela.pbm"}, false, "", "tela.pbm", {"mikcop"}},
      {"the last --keys wins", {"mik2d", "--keys", "a", "--keys", "b"}, false, "b", "", {"mik2d"}},
      {"a file name that looks like an option",
       {"mik2d", "--keys", "--headless"},
       false,
       "--headless",
       "",
       {"mik2d"}},
      {"everything after -- is the program's",
       {"mik2d", "--headless", "--", "--keys", "--", "x"},
       true,
       "",
       "",
       {"mik2d", "--keys", "--", "x"}},
      {"no argv[0]", {}, false, "", "", {}},
  };
  for (const ParsedCase& c : cases) {
    // Names the case in a failure message, as the checks below are the same for every row.
    SCOPED_TRACE(c.name);
    const auto parsed = ParseMachineArguments(c.argv);
    ASSERT_TRUE(std::holds_alternative<MachineArguments>(parsed));
    const MachineArguments& arguments = std::get<MachineArguments>(parsed);
    EXPECT_EQ(arguments.headless, c.headless);
    EXPECT_EQ(arguments.keys_path, c.keys_path);
    EXPECT_EQ(arguments.dump_screen_path, c.dump_screen_path);
    EXPECT_EQ(arguments.program_args, c.program_args);
  }
}

TEST(MachineArguments, AMissingOrUnusableFileIsRefused) {
  // Only the dump's ending is checked, since it chooses the picture format; a script may have any
  // name, such as "k.txt" or "a" above.
  const std::pair<Words, const char*> cases[] = {
      {{"mik2d", "--keys"}, "--keys needs a file name"},
      {{"mik2d", "--headless", "--dump-screen"}, "--dump-screen needs a file name"},
      {{"mik2d", "--dump-screen", "tela.jpg"},
       "--dump-screen needs a file name ending in .png or .pbm"},
      {{"mik2d", "--dump-screen", "tela"},
       "--dump-screen needs a file name ending in .png or .pbm"},
  };
  for (const auto& [argv, message] : cases) {
    SCOPED_TRACE(argv.back());
    const auto parsed = ParseMachineArguments(argv);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
    EXPECT_EQ(std::get<std::string>(parsed), message);
  }
}

}  // namespace
}  // namespace platform
