// Following the chain through the panel headers: extensions, the first panel's directory, and
// the ends of a chain.
#include "batchlister/chain_list.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/machine.h"
#include "tests/batchlister/panel_files.h"

namespace batchlister {
namespace {

// Shows NUL as "_" so that a failed comparison tells zero padding from blanks, which both occur in
// these fields.
std::string Text(std::span<const std::uint8_t> bytes) {
  std::string text;
  for (std::uint8_t c : bytes) text += c == 0 ? '_' : static_cast<char>(c);
  return text;
}

TEST(PanelExtension, GoesWhereTheFirstEightCharactersEndWithoutADot) {
  struct Case {
    std::string_view name;  // 12 bytes, "_" for NUL
    std::string_view extended;
  };
  const Case cases[] = {
      {"PA          ", "PA.PNL      "},
      {"PA__________", "PA.PNL______"},
      {"ABCDEFGH    ", "ABCDEFGH.PNL"},
      {"ABCDEFGHI   ", "ABCDEFGH.PNL"},  // a ninth character gives way to the extension
      {"ABCDEFGH.XYZ", "ABCDEFGH.PNL"},  // a dot in the ninth place is not looked at
      {"ABCDEFG.XYZ ", "ABCDEFG.XYZ "},
      {"PA.         ", "PA.         "},
      {"PA B        ", "PA.PNL      "},  // the name ends at its first space
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    std::array<std::uint8_t, NameBytes> name{};
    // Turns the table's "_" back into NUL, the reverse of Text, so the padding after the name can
    // be checked as well: the extension goes in, and the bytes behind it keep their blanks or
    // zeros.
    for (std::size_t i = 0; i < NameBytes; ++i) name[i] = c.name[i] == '_' ? 0 : c.name[i];
    AddPanelExtension(name);
    EXPECT_EQ(Text(name), c.extended);
  }
}

class ChainListTest : public ::testing::Test {
 protected:
  test::PanelDirectory directory;
  // DriveD reads the directory's path while this member is being initialised, so `directory` must
  // stay declared before it. The reverse order of destruction also ends the machine before the
  // directory object.
  std::unique_ptr<platform::Machine> machine = platform::Machine::ForTest({}, DriveD());

  platform::MachineSettings DriveD() const {
    platform::MachineSettings settings;
    settings.drives.emplace_back('D', directory.path().string());
    return settings;
  }

  // The list from `name` in the test's directory, drive D:.
  ChainList List(std::string_view name) {
    FirstPanel first;
    first.present = true;
    first.directory_prefix = "D:\\";
    // Copies the name as given, without an extension or padding, so the list builder has to
    // complete it. Names must fit the 12-byte field.
    std::copy(name.begin(), name.end(), first.name.begin());
    return BuildChainList(machine->files(), first);
  }
};

TEST_F(ChainListTest, TakesEachEntryFromItsOwnHeaderAndEndsAtABlankNextName) {
  directory.WritePanel("PA.PNL", "PB.PNL", "EPSON FX", "2 ", "4 ");
  // This next name has no extension while the one in PA.PNL has, so both forms are followed in a
  // single chain.
  directory.WritePanel("PB.PNL", "PC", "LASER", "12", "40");
  directory.WritePanel("PC.PNL", "", "EPSON LQ");
  // No header names this panel. It would turn up as a fourth entry if the list came from the
  // directory's files instead of the chain.
  directory.WritePanel("PD.PNL", "", "NEVER");
  const ChainList list = List("PA");
  ASSERT_EQ(list.count, 3u);
  const char* names[] = {"PA.PNL______", "PB.PNL______", "PC.PNL______"};
  const char* configurations[] = {"EPSON FX    ", "LASER       ", "EPSON LQ    "};
  // PC.PNL is written without counts of its own and is expected to list "1 " for both. The values
  // differ between panels, so an entry filled from its neighbour's header would show.
  const char* mx[] = {"2 ", "12", "1 "};
  const char* my[] = {"4 ", "40", "1 "};
  for (std::size_t i = 0; i < list.count; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Text(list.entries[i].panel_name), names[i]);
    EXPECT_EQ(Text(list.entries[i].configuration), configurations[i]);
    EXPECT_EQ(Text(list.entries[i].mx), mx[i]);
    EXPECT_EQ(Text(list.entries[i].my), my[i]);
  }
}

TEST_F(ChainListTest, AMissingOrShortFileEndsTheListBeforeIt) {
  directory.WritePanel("PA.PNL", "PB", "ONE");
  EXPECT_EQ(List("PA").count, 1u);  // PB.PNL does not exist

  // One byte less than a full header is enough to end the chain: PB.PNL is not listed, and PC.PNL,
  // though complete, is not reached.
  directory.WritePanel("PB.PNL", "PC", "TWO", "1 ", "1 ", formats::PanelHeaderBytes - 1);
  directory.WritePanel("PC.PNL", "", "THREE");
  EXPECT_EQ(List("PA").count, 1u);

  // The same panel at its full size brings all three entries back, which shows that the length
  // alone ended the list above.
  directory.WritePanel("PB.PNL", "PC", "TWO");
  EXPECT_EQ(List("PA").count, 3u);
  // A first panel without a file, or with a blank name, gives an empty list and not an error.
  EXPECT_EQ(List("PX").count, 0u);
  EXPECT_EQ(List("").count, 0u);
}

TEST_F(ChainListTest, NamesWithoutExtensionFindTheirFilesAndAreListedWithIt) {
  // The first name as typed, in lower case; a nine-character next name without a dot.
  directory.WritePanel("PA.PNL", "ABCDEFGHI", "ONE");
  directory.WritePanel("ABCDEFGH.PNL", "", "TWO");
  const ChainList list = List("pa");
  ASSERT_EQ(list.count, 2u);
  // The typed letters keep their case and only the added extension is in capitals, yet the entry
  // is still found in PA.PNL.
  EXPECT_EQ(Text(list.entries[0].panel_name), "pa.PNL______");
  // The ninth character is gone from the listed name, which matches the file that was opened and
  // not the text in the header.
  EXPECT_EQ(Text(list.entries[1].panel_name), "ABCDEFGH.PNL");
  EXPECT_EQ(Text(list.entries[1].configuration), "TWO         ");
}

TEST_F(ChainListTest, ACircularChainStopsAtTwoHundredEntries) {
  directory.WritePanel("PA.PNL", "PB", "ONE");
  directory.WritePanel("PB.PNL", "PA.PNL", "TWO");
  const ChainList list = List("PA.PNL");
  ASSERT_EQ(list.count, MaxEntries);
  // The two panels alternate from index 0, so even indexes hold PA and odd ones PB. Checking the
  // last two entries shows that the loop was followed right up to the limit.
  EXPECT_EQ(Text(list.entries[198].panel_name), "PA.PNL______");
  EXPECT_EQ(Text(list.entries[199].panel_name), "PB.PNL______");
}

}  // namespace
}  // namespace batchlister
