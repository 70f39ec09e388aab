/*
 * Tests the list from the inside out: first the sort and the key step as plain functions, then the
 * window that collects and shows a directory, and last the field that opens it with F1. The window
 * is up just while CollectDirectory runs, so its look is checked from a print screen hook that the
 * script's PrtSc keys set off. The names collected stay in the editor's list state, where the
 * returned choice is looked up with ChosenName.
 */
#include "editor/ui/list_window.h"

#include <string>

#include "editor/surface/pixels.h"
#include "editor/ui/field_editor.h"
#include "fixtures/shell_fixture.h"

namespace editor::ui {
namespace {

namespace keys = platform::keys;

// Pads the text with blanks to the full width of a list name. The text must fit, since the copy
// has no limit of its own.
ListName Name(std::string_view text) {
  ListName name = BlankListName();
  std::copy(text.begin(), text.end(), name.begin());
  return name;
}

// Keeps the padding, so expected names are passed through Name as well before they are compared.
std::string Text(const ListName& name) { return {name.begin(), name.end()}; }

TEST(ListSortTest, NamesSortAsSignedBytesSoLowerCaseComesAfterCapitals) {
  NameTable table{};
  table.fill(BlankListName());
  table[0] = Name("b.pnl");
  table[1] = Name("ZETA.PNL");
  table[2] = Name("A.PNL");
  // The literal is in two parts because the A would otherwise be read as one more digit of the hex
  // escape. As a signed byte E9h is -23, which puts it before 'A' at 65.
  table[3] = Name(
      "\xE9"
      "A.PNL");  // a byte from 80h is negative: before everything
  table[4] = Name("AB.PNL");
  // Sorts five names of a larger table; the blank entry after them shows whether the count is kept
  // to.
  SortNames(table, 5);
  EXPECT_EQ(Text(table[0]), Text(Name("\xE9"
                                      "A.PNL")));
  EXPECT_EQ(Text(table[1]), Text(Name("A.PNL")));
  EXPECT_EQ(Text(table[2]), Text(Name("AB.PNL")));
  EXPECT_EQ(Text(table[3]), Text(Name("ZETA.PNL")));
  EXPECT_EQ(Text(table[4]), Text(Name("b.pnl")));
  EXPECT_EQ(Text(table[5]), Text(BlankListName())) << "only the counted names move";
}

TEST(ListStepTest, PagesTurnOnlyWhereThereIsAPageAndTheBarWrapsWithinItsPage) {
  struct Case {
    ListMode mode;
    std::uint8_t page, page_count, bar, items;
    platform::KeyWord key;
    ListStep want;
  };
  const Case cases[] = {
      {ListMode::Select, 1, 3, 5, 18, keys::PgDn, {2, 1, std::nullopt}},
      {ListMode::Select, 3, 3, 1, 4, keys::PgDn, {3, 1, std::nullopt}},  // last page
      {ListMode::Select, 2, 3, 3, 18, keys::PgUp, {1, 1, std::nullopt}},
      {ListMode::Select, 2, 3, 3, 18, keys::Left, {1, 1, std::nullopt}},
      {ListMode::Select, 1, 3, 3, 18, keys::PgUp, {1, 3, std::nullopt}},  // first page
      {ListMode::Select, 1, 3, 18, 18, keys::Down, {1, 1, std::nullopt}},
      {ListMode::Select, 1, 3, 1, 18, keys::Up, {1, 18, std::nullopt}},
      {ListMode::Browse, 1, 3, 1, 18, keys::Down, {1, 1, std::nullopt}},
      {ListMode::Select, 1, 3, 4, 18, platform::MakeKey(0x1E, 'a'), {1, 4, std::nullopt}},
      {ListMode::Select, 2, 3, 4, 18, keys::Enter, {2, 4, 4}},
      {ListMode::Browse, 2, 3, 1, 18, keys::Enter, {2, 1, 0}},
      {ListMode::Select, 2, 3, 4, 18, keys::Esc, {2, 4, 0}},
  };
  for (const Case& c : cases) {
    const ListStep step = NextListStep(c.mode, c.page, c.page_count, c.bar, c.items, c.key);
    EXPECT_EQ(step.page, c.want.page) << std::hex << c.key;
    EXPECT_EQ(step.bar, c.want.bar) << std::hex << c.key;
    EXPECT_EQ(step.choice, c.want.choice) << std::hex << c.key;
  }
}

class ListWindowTest : public testing::ShellTest {
 protected:
  void MakeFiles(int count) {
    for (int i = 0; i < count; ++i) {
      // Created in descending order, so that the list's order comes from the sort.
      WriteFile("F" + std::to_string(1000 - i) + ".PNL", {});
    }
  }
};

TEST_F(ListWindowTest, ADirectoryOf250FilesListsThe199FirstFoundSortedOn12Pages) {
  MakeFiles(250);
  Start("PgDn PgDn PgDn PgDn PgDn PgDn PgDn PgDn PgDn PgDn PgDn PgDn Enter");
  // A copy, because the video memory itself changes while the window is up.
  const auto before = std::vector<std::uint8_t>(Video().begin(), Video().end());
  const std::uint8_t choice = CollectDirectory(editor(), "*.PNL", ListMode::Select);
  const ListState& list = editor().list;
  EXPECT_EQ(list.count, 199);
  EXPECT_EQ(list.page_count, 12);
  EXPECT_EQ(list.page, 12) << "a PgDn on the last page changes nothing";
  EXPECT_EQ(choice, 1);
  // DOS finds the files in name order: the 199 first are F1000 and F751 .. F948.
  EXPECT_EQ(Text(list.names[0]), Text(Name("F1000.PNL")));
  EXPECT_EQ(Text(list.names[1]), Text(Name("F751.PNL")));
  EXPECT_EQ(Text(list.names[198]), Text(Name("F948.PNL")));
  EXPECT_EQ(Text(*ChosenName(list, choice)), Text(Name("F948.PNL")));
  EXPECT_TRUE(std::equal(before.begin(), before.end(), Video().begin()))
      << "the screen comes back as it was";
}

TEST_F(ListWindowTest, APatternThatMatchesNothingGivesOneBlankEntry) {
  MakeFiles(3);
  Start("Enter");
  const std::uint8_t choice = CollectDirectory(editor(), "*.TEL", ListMode::Select);
  // The single blank entry gives the bar a line to stand on, and Enter then returns a blank name
  // instead of none.
  EXPECT_EQ(editor().list.count, 1);
  EXPECT_EQ(editor().list.page_count, 1);
  EXPECT_EQ(Text(*ChosenName(editor().list, choice)), Text(BlankListName()));
}

TEST_F(ListWindowTest, TheWindowShowsAPageOfNamesAsAMenuTitledDiretorio) {
  // Makes F981 to F1000. Sorted as text, F1000 comes first, so page 1 runs from F1000 and F981 to
  // F997 in rows 3 to 20, and F998 and F999 are left for page 2.
  MakeFiles(20);
  Start("PrtSc PgDn PrtSc Esc");
  int shots = 0;
  OnPrintScreen([&] {
    ++shots;
    EXPECT_TRUE(Shows(1, 1, "  DIRETORIO  "));
    if (shots == 1) {
      EXPECT_TRUE(Shows(3, 1, " F1000.PNL   ", true)) << "the bar on the first name";
      EXPECT_TRUE(Shows(20, 1, " F997.PNL    "));
    } else {
      EXPECT_TRUE(Shows(3, 1, " F998.PNL    ", true));
      EXPECT_TRUE(Shows(4, 1, " F999.PNL    "));
    }
  });
  EXPECT_EQ(CollectDirectory(editor(), "*.PNL", ListMode::Select), 0);
  // Without this count the test would also pass if the hook, and the checks in it, never ran.
  EXPECT_EQ(shots, 2);
}

TEST_F(ListWindowTest, WithThePreviewOnTheHighlightedFontIsDrawnBesideTheList) {
  std::vector<std::uint8_t> font(600, 0);
  font[0] = 1;
  const std::uint8_t entry[] = {1, 1, 40, 0};
  std::copy(std::begin(entry), std::end(entry), font.begin() + 1);
  font[40] = 1;  // one pixel: x 154, row 38 - 31 / 2 = 23
  WriteFile("A.LET", font);
  WriteFile("B.LET", std::vector<std::uint8_t>(9, 0xFF));  // too short: nothing drawn
  Start("PrtSc Down PrtSc Esc");
  editor().list.preview = true;
  std::vector<bool> inked;
  OnPrintScreen([&] {
    // Taken once with the bar on A.LET and once on B.LET. The false for the second also shows that
    // the first font's pixel does not stay when the bar moves on.
    inked.push_back(Video()[surface::PixelAddress(154, 23)] & surface::PixelMask(154));
    EXPECT_EQ(Video()[surface::PixelAddress(160, 45)], 0x55) << "the shadow below the box";
  });
  CollectDirectory(editor(), "*.LET", ListMode::Select);
  EXPECT_EQ(inked, (std::vector<bool>{true, false}));
}

TEST_F(ListWindowTest, F1InAFileNameFieldPutsTheChosenNameIntoTheField) {
  MakeFiles(3);
  // In the first field Down goes from F1000 to F998, one Enter chooses it and the next ends the
  // field, with the name in place of "XY". The keys from the second "XY" on belong to the second
  // field.
  Start("\"XY\" F1 Down Enter Enter  \"XY\" F1 Esc Enter");
  FieldRequest request;
  request.column = 30;
  request.length = 24;
  request.kind = FieldKind::FileName;
  request.pattern = "*.PNL";
  const FieldResult chosen = EditField(editor(), request);
  EXPECT_TRUE(chosen.accepted);
  EXPECT_EQ(chosen.text, "F998.PNL") << "F1000, F998, F999 sorted";
  // Esc in the list brings the field back empty, whatever was typed before F1.
  const FieldResult none = EditField(editor(), request);
  EXPECT_FALSE(none.accepted);
}

TEST_F(ListWindowTest, TheRoutePrefixesTheDirectoryListsSearch) {
  std::filesystem::create_directories(root() / "DESENHOS");
  WriteFile("DESENHOS/CASA.PNL", {});
  // A file outside the route: if the route were ignored, the first Enter would choose this one.
  WriteFile("OUTRO.PNL", {});
  FieldRequest request;
  request.kind = FieldKind::FileName;
  request.pattern = "*.PNL";
  request.open_list_at_once = true;
  Start("Enter Enter");
  // The route ends in its own backslash, as it is put directly before the pattern. The name that
  // comes back is without it.
  editor().paths.route = "DESENHOS\\";
  EXPECT_EQ(EditField(editor(), request).text, "CASA.PNL");
}

}  // namespace
}  // namespace editor::ui
