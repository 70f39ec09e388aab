/*
 * Runs whole fields on the status line of a test editor and checks the result, the cells shown and
 * the file name kept in the editor. A test's script is shared by all its calls in order, so each
 * call goes on at the key where the previous one stopped. Every field therefore needs its own
 * ending key in the script, and a list opened inside a field takes keys of its own.
 */
#include "editor/ui/field_editor.h"

#include "editor/ui/macro_commands.h"
#include "editor/ui/restart.h"
#include "editor/ui/status_line.h"
#include "fixtures/shell_fixture.h"

namespace editor::ui {
namespace {

namespace keys = platform::keys;

class FieldEditorTest : public testing::ShellTest {
 protected:
  // Sets just the place, the width and the kind; tests that need a start text or a list add these
  // to the returned request.
  FieldRequest Field(std::uint8_t column, std::uint8_t length, FieldKind kind = FieldKind::Plain) {
    FieldRequest request;
    request.column = column;
    request.length = length;
    request.kind = kind;
    return request;
  }
};

TEST_F(FieldEditorTest, AnAcceptedTextIsShownAndBecomesTheCurrentFileName) {
  Start("\"  AB CD  \" Enter");
  const FieldResult result = EditField(editor(), Field(10, 9));
  EXPECT_TRUE(result.accepted);
  EXPECT_EQ(result.exit, FieldExit::Enter);
  EXPECT_EQ(result.text, "  AB CD");
  EXPECT_EQ(editor().field.Text(), "  AB CD");
  // The typed characters stay on the line, with no trace of the field's cursor cell.
  EXPECT_TRUE(StatusShows(10, "  AB CD  "));
  // The nine cells are columns 10 to 18, so column 19 is the first one past the field, where a
  // cursor cell could be left behind after the last character.
  EXPECT_TRUE(StatusShows(19, " "));
}

TEST_F(FieldEditorTest, EscAndBlankFieldsCancelAndLeaveTheFileNameBlank) {
  // Four fields share this script: "OLD" accepted, "AB" dropped by Esc, blanks ended by Enter, and
  // an untouched field ended by Up.
  Start("\"OLD\" Enter  \"AB\" Esc  \"   \" Enter  Up");
  ASSERT_TRUE(EditField(editor(), Field(0, 5)).accepted);
  EXPECT_EQ(editor().field.Text(), "OLD");
  const FieldResult esc = EditField(editor(), Field(0, 5));
  EXPECT_FALSE(esc.accepted);
  EXPECT_EQ(esc.exit, FieldExit::Esc);
  // The name accepted before must not survive a cancelled field.
  EXPECT_EQ(editor().field.length, 0);
  const FieldResult blanks = EditField(editor(), Field(0, 5));
  EXPECT_FALSE(blanks.accepted);
  // The exit gives the key that ended the field, and `accepted` whether a text came of it, so
  // Enter on blanks is not an acceptance.
  EXPECT_EQ(blanks.exit, FieldExit::Enter);
  const FieldResult up = EditField(editor(), Field(0, 5));
  EXPECT_FALSE(up.accepted);
  EXPECT_EQ(up.exit, FieldExit::Up);
}

TEST_F(FieldEditorTest, UpAndDownEndAFieldAsEnterDoes) {
  Start("\"12\" Down  \"7\" Up");
  const FieldResult down = EditField(editor(), Field(0, 3));
  EXPECT_TRUE(down.accepted);
  EXPECT_EQ(down.exit, FieldExit::Down);
  EXPECT_EQ(down.text, "12");
  EXPECT_EQ(EditField(editor(), Field(0, 3)).exit, FieldExit::Up);
}

TEST_F(FieldEditorTest, TheStartTextCanBeEditedWithDelAndIns) {
  // The cursor starts on the R; Right moves it to the O, which Del removes, so "ROUTE" becomes
  // "RUTE".
  Start("Right Del Enter");
  FieldRequest request = Field(30, 6);
  request.start_text = "ROUTE";
  EXPECT_EQ(EditField(editor(), request).text, "RUTE");
  EXPECT_TRUE(StatusShows(30, "RUTE  "));
}

TEST_F(FieldEditorTest, FileNameFieldsOfferTheListAndF1WithoutAListComesBackEmpty) {
  // Esc closes the list and not the field; the Enter after it ends the field, which is empty by
  // then.
  Start("\"ABC\" F1 Esc Enter");
  const FieldResult result = EditField(editor(), Field(20, 24, FieldKind::FileName));
  EXPECT_TRUE(StatusShows(61, "[F1]-Diretorio"));
  EXPECT_FALSE(result.accepted) << "the typed text went with the list";
  EXPECT_TRUE(StatusShows(20, "   "));
}

TEST_F(FieldEditorTest, AStoredNameComesInWithF1AndNoListHint) {
  // F1 and one Enter serve the first field. The last Enter ends the second, where the stored name
  // comes in without F1.
  Start("F1 Enter  Enter");
  FieldRequest request = Field(20, 24, FieldKind::FileName);
  request.list = FieldList::StoredName;
  request.stored_name = "DUPLA";
  EXPECT_EQ(EditField(editor(), request).text, "DUPLA");
  EXPECT_TRUE(StatusShows(61, "              "));
  request.open_list_at_once = true;
  EXPECT_EQ(EditField(editor(), request).text, "DUPLA") << "at once, before any key";
}

TEST_F(FieldEditorTest, F1DoesNothingInAPlainField) {
  Start("\"AB\" F1 Enter");
  EXPECT_EQ(EditField(editor(), Field(0, 8)).text, "AB");
  EXPECT_TRUE(StatusShows(61, "              "));
}

TEST_F(FieldEditorTest, TheMouseSettingsComeBackAlsoAfterARestart) {
  Start("\"A\" Enter  Ctrl+C");
  editor().key_reader.mouse_key = keys::AltF1;
  editor().key_reader.mouse.no_vertical = false;
  EditField(editor(), Field(0, 3));
  EXPECT_EQ(editor().key_reader.mouse_key, keys::AltF1);
  EXPECT_FALSE(editor().key_reader.mouse.no_vertical);
  // Ctrl+C leaves the field by an exception, so the mouse settings must also be put back while the
  // stack unwinds.
  EXPECT_THROW(EditField(editor(), Field(0, 3)), Restart);
  EXPECT_EQ(editor().key_reader.mouse_key, keys::AltF1);
  EXPECT_FALSE(editor().key_reader.mouse.no_vertical);
}

TEST_F(FieldEditorTest, DuringASilentPlaybackTheFieldIsFilledWithoutBeingShown) {
  WriteFile("S.MAC", {'A', 0x1E, 'B', 0x30, 0x0D, 0x1C});
  Start("Esc \"S\" Enter");
  ASSERT_TRUE(PlayMacroFile(editor(), Playback::Silent));
  // Clearing after the macro has started means that anything found on the line later was put there
  // by the field.
  ClearStatusLine(editor());
  const FieldResult result = EditField(editor(), Field(5, 8, FieldKind::FileName));
  EXPECT_EQ(result.text, "AB");
  EXPECT_TRUE(StatusShows(0, std::string(77, ' '))) << "no echo, no cursor cell, no hint";
}

TEST_F(FieldEditorTest, NumbersAreReadOrRefused) {
  // Five reads share the script. " 7 " just fits three positions, and the last read has five
  // because "70000" must fit in whole to be refused for its value, which is above 65535.
  Start("\"20\" Enter  \" 7 \" Enter  \"2x\" Enter  Esc  \"70000\" Enter");
  EXPECT_EQ(ReadNumber(editor(), 70, 3), 20);
  EXPECT_EQ(ReadNumber(editor(), 70, 3), 7);
  EXPECT_EQ(ReadNumber(editor(), 70, 3), std::nullopt);
  EXPECT_EQ(ReadNumber(editor(), 70, 3), std::nullopt);
  EXPECT_EQ(ReadNumber(editor(), 70, 5), std::nullopt);
}

}  // namespace
}  // namespace editor::ui
