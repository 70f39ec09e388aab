#include "curveconv/file_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fixtures/dos_blocks.h"

namespace curveconv {
namespace {

using test_fixtures::CommandTail;

TEST(FileNameFromTail, KeepsTheFirst24CharactersWithoutBlanksUpToALineEnd) {
  struct Case {
    std::string text;
    std::string name;
  };
  const std::vector<Case> cases = {
      {" SIMBOLOS.PTO", "SIMBOLOS.PTO"},
      {"  A B\tC.PTO ", "AB\tC.PTO"},
      {std::string(" X\0Y.PTO", 8), "XY.PTO"},
      {" A:\\DESENHOS\\VELHO.PTO", "A:\\DESENHOS\\VELHO.PTO"},
      // The leading blank is one of the 24 characters read.
      {" ABCDEFGHIJKLMNOPQRSTUVWXYZ.PTO", "ABCDEFGHIJKLMNOPQRSTUVW"},
      {" NOME.PTO\rRESTO", "NOME.PTO"},
      {" NOME.PTO\nRESTO", "NOME.PTO"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileNameFromTail(CommandTail(c.text)), c.name) << c.text;
  }
  // The length byte bounds the text: the carriage return after it is not part of the name.
  const std::vector<std::uint8_t> short_tail = {3, ' ', 'A', 'B', 'C', 'D'};
  EXPECT_EQ(FileNameFromTail(short_tail), "AB");
  EXPECT_EQ(FileNameFromTail({}), "");
}

}  // namespace
}  // namespace curveconv
