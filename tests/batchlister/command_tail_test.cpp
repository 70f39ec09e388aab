// The first panel as the command tail names it: the editor's tail and a host shell's.
#include "batchlister/command_tail.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

namespace batchlister {
namespace {

// The tail area at PSP:80h, zero past what was written, as a new PSP holds it.
using TailArea = std::array<std::uint8_t, TailAreaBytes>;

// The editor's form: n = the name's length (the blank not counted), blank, name, LF.
TailArea EditorTail(std::string_view name) {
  TailArea area{};
  area[0] = static_cast<std::uint8_t>(name.size());
  area[1] = ' ';
  std::copy(name.begin(), name.end(), area.begin() + 2);
  area[2 + name.size()] = 0x0A;
  return area;
}

// A host shell's form: the length counts the blank; CR after the text.
TailArea ShellTail(std::string_view name) {
  TailArea area{};
  area[0] = static_cast<std::uint8_t>(name.size() + 1);
  area[1] = ' ';
  std::copy(name.begin(), name.end(), area.begin() + 2);
  area[2 + name.size()] = 0x0D;
  return area;
}

std::string NameText(const FirstPanel& first) {
  std::string text;
  for (std::uint8_t c : first.name) text += c == 0 ? '_' : static_cast<char>(c);
  return text;
}

TEST(CommandTail, SplitsDirectoryAndNameInEitherForm) {
  const std::string long_directory = "/home/someone/drawings/projects/2024/house-renovation/";
  struct Case {
    std::string full_name;
    std::string prefix;
    std::string name;  // 12 bytes, NUL shown as "_"
  };
  const Case cases[] = {
      {"C:\\DESENHOS\\PLANTA.PNL", "C:\\DESENHOS\\", "PLANTA.PNL__"},
      {"D:PA.PNL", "D:", "PA.PNL______"},
      {"PA.PNL", "", "PA.PNL______"},
      {"sub/dir\\pa", "sub/dir\\", "pa__________"},
      // Spaces are dropped from both parts; the name keeps at most 12 characters of the tail.
      {"C:\\MEUS DES\\PA B.PNL", "C:\\MEUSDES\\", "PAB.PNL_____"},
      {"C:\\ABCDEFGHIJKLMNOP", "C:\\", "ABCDEFGHIJKL"},
      {"C:\\A B C D E F G H", "C:\\", "ABCDEF______"},
      // Longer than the 23 characters that 24 bytes of tail would hold.
      {long_directory + "PLANTA.PNL", long_directory, "PLANTA.PNL__"},
  };
  for (const Case& c : cases) {
    for (const TailArea& area : {EditorTail(c.full_name), ShellTail(c.full_name)}) {
      SCOPED_TRACE(c.full_name + (area[0] == c.full_name.size() ? " (editor)" : " (shell)"));
      const FirstPanel first = ReadCommandTail(area);
      EXPECT_TRUE(first.present);
      EXPECT_EQ(first.directory_prefix, c.prefix);
      EXPECT_EQ(NameText(first), c.name);
    }
  }
}

TEST(CommandTail, ANameOfFewerThanTwoCharactersNamesNothing) {
  EXPECT_FALSE(ReadCommandTail(EditorTail("")).present);
  EXPECT_FALSE(ReadCommandTail(EditorTail("A")).present);
  EXPECT_FALSE(ReadCommandTail(TailArea{}).present);
  EXPECT_TRUE(ReadCommandTail(EditorTail("AB")).present);
}

TEST(CommandTail, TheLongestTailFitsAndABadLengthStaysInsideTheArea) {
  // 125 characters: the most the editor's form (blank, name, LF) fits into the area.
  const std::string directory = "/" + std::string(117, 'd') + "/";
  const FirstPanel longest = ReadCommandTail(EditorTail(directory + "PA.PNL"));
  EXPECT_EQ(longest.directory_prefix, directory);
  EXPECT_EQ(NameText(longest), "PA.PNL______");

  // A length byte past the area and no line end: the name stops at the area's end.
  TailArea area{};
  area.fill('x');
  area[0] = 0xFF;
  area[120] = '\\';
  const FirstPanel first = ReadCommandTail(area);
  EXPECT_EQ(first.directory_prefix, std::string(118, 'x') + "\\");
  EXPECT_EQ(NameText(first), "xxxxxxx_____");
}

}  // namespace
}  // namespace batchlister
