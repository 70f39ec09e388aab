/*
 * Checks the reading of accent parameters, first as text given straight to the parser, then as a
 * file chosen through the menu command. The command looks in the home directory, puts the values
 * in the editor's accent table and remembers the file's name.
 */
#include <string>

#include "editor/files/accent_parameters.h"
#include "editor/files/parameters_command.h"
#include "fixtures/shell_fixture.h"

namespace editor::files {
namespace {

// The table starts at zero, so a 0 in the cases below means that the line set nothing in that
// entry.
AccentTable Parsed(std::string_view text) {
  AccentTable table{};
  ParseAccentParameters(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                        table);
  return table;
}

TEST(ParameterFileTest, LinesSetTheEntryOfTheirFirstThreeCharactersFromOneToThreeDigits) {
  struct Case {
    std::string_view text;
    std::size_t entry;  // 0-based
    std::uint8_t value;
  };
  // Case counts in the three letters: "Aag" is entry 0 and "aag" entry 1. 300 keeps its low byte,
  // 300 - 256 = 44, but 1600 is refused outright, or 64 would appear. The literals with \x1A are
  // split because the A of "Atil" would otherwise be read as another hexadecimal digit.
  const Case cases[] = {
      {"Aagudo=160\r\n", 0, 160},
      {"Aag = 1 6 0\n", 0, 160},  // first three characters, scattered digits
      {"aagudo=160", 1, 160},
      {"Aagudo=300\r", 0, 44},         // the low 8 bits
      {"Aagudo=1600\n", 0, 0},         // four digits change nothing
      {"Aagudo=9999999999\n", 0, 0},   // nor ten, which no int could hold
      {"Aagudo 160\n", 0, 0},          // no "="
      {"Aagudo=x\n", 0, 0},            // no digits
      {"Aagudo      =7\n", 0, 0},      // the "=" past the first 12 characters
      {"Aagudo=         12\n", 0, 1},  // digits past the 10 characters after "=" are not taken
      {"; Aagudo=160\n", 0, 0},
      {" Aagudo=160\n", 0, 0},
      {"circ=94\n", 45, 94},
      {"Ccedil=128\nccedil=135\n", 41, 135},
      {"til=126\x1A"
       "Atil=1\n",
       20, 0},  // nothing after a Ctrl-Z
      {"til=126\x1A"
       "Atil=1\n",
       44, 126},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Parsed(c.text)[c.entry], c.value) << c.text;
  }
  EXPECT_EQ(Parsed("Ccedil=128\nccedil=135\n")[40], 128);
}

class ParametersCommandTest : public ui::testing::ShellTest {};

TEST_F(ParametersCommandTest, TheFileComesFromTheHomeDirectoryAndItsNameIsRemembered) {
  std::filesystem::create_directories(root() / "HOME");
  const std::string text = "; acentos\r\nAagudo=160\r\nutil=150\r\n";
  WriteFile("HOME/ACENTOS.PAR", std::vector<std::uint8_t>(text.begin(), text.end()));
  WriteFile("ACENTOS.PAR", {'A', 'a', 'g', '=', '9'});  // in the route: never read
  // One queue of keys serves both calls of the command; the second part names a file that does not
  // exist.
  Start("Enter Enter  Esc \"FALTA\" Enter Enter");
  editor().paths.home_directory = "HOME\\";
  editor().paths.route = "C:\\";
  ParametersCommand(editor());
  EXPECT_EQ(editor().files.accent_table[0], 160);
  EXPECT_EQ(editor().files.accent_table[29], 150);
  EXPECT_EQ(std::string(editor().files.parameter_name.begin(),
                        editor().files.parameter_name.begin() + 12),
            "ACENTOS.PAR ");
  EXPECT_EQ(editor().paths.route, "C:\\") << "the route comes back";

  ParametersCommand(editor());
  EXPECT_TRUE(StatusShows(0, "Nao existe arquivo de parametros."));
  EXPECT_EQ(editor().files.accent_table[0], 160) << "a missing file changes nothing";
}

}  // namespace
}  // namespace editor::files
