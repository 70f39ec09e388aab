/*
 * Checks loading a font by name through the editor's prompt and, separately, the test that decides
 * whether a font's bytes can be drawn. The loading tests write .LET files into a temporary home
 * directory, play a key script against a freshly started editor and then compare the result, the
 * text state and the font area. The drawability tests need no editor: they alter single bytes of a
 * generated font and pass it straight to the check.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "editor/text/alphabet.h"
#include "editor/text/font_area.h"
#include "editor/text/load_font.h"
#include "platform/dos_files.h"
#include "test_font.h"
#include "fixtures/tool_fixture.h"
#include "tests/fixtures/temp_folder.h"

namespace editor::text {
namespace {

namespace fs = std::filesystem;

// "Ler fontes" reads from the home directory, here a directory of the test's own.
class FontLoadTest : public tools::testing::ToolTest {
 protected:
  void SetUp() override {
    testing::TestAlphabet alphabet{6, 9, {}};
    alphabet.glyphs['A'] = {0x1FF};
    file_ = testing::MakeFontFile('2', {alphabet, alphabet});
    std::ofstream out(home_ / "PLANTA.LET", std::ios::binary);
    // The stream is local, so it is closed and the file complete on disk before a test calls Load.
    out.write(reinterpret_cast<const char*>(file_.data()),
              static_cast<std::streamsize>(file_.size()));
  }

  // The home directory has to be set between Start, which sets up the editor with the script, and
  // LoadFont, which looks there. Each call starts the editor again, so nothing carries over from
  // an earlier Load.
  FontResult Load(std::string_view script) {
    Start(script);
    // The home directory as the editor finds it: a folder outside C: has a drive of its own.
    editor().paths.home_directory = editor().machine.files().DosFolderName(home_).value_or("");
    return LoadFont(editor());
  }
  // Returns the whole fixed field with its padding, so expected strings must spell out the
  // trailing blanks or NULs.
  std::string FontName() {
    return {editor().text.font_name.begin(), editor().text.font_name.end()};
  }

  // Must stay declared before home_, which is initialized from it.
  test_fixtures::TempFolder home_folder_{"font_load_test"};
  const fs::path home_ = home_folder_.root();
  std::vector<std::uint8_t> file_;
};

TEST_F(FontLoadTest, ANameWithoutExtensionGetsLetAndComesFromTheHomeDirectory) {
  EXPECT_EQ(Load("\"planta\" Enter"), FontResult::Loaded);
  // The letters stay as typed although the file is PLANTA.LET; the extension is added and blanks
  // fill the field to 16.
  EXPECT_EQ(FontName(), "planta.LET      ");
  EXPECT_EQ(editor().text.alphabet_count, '2');
  std::span<std::uint8_t> area = FontAreaOf(editor());
  EXPECT_TRUE(std::equal(file_.begin(), file_.end(), area.begin()));
  EXPECT_EQ(std::string(editor().text.last_font_name.begin(), editor().text.last_font_name.end()),
            "planta                  ")
      << "offered at the next prompt";
}

TEST_F(FontLoadTest, EscOrAMissingFileLeavesTheTextStateAsItWas) {
  EXPECT_EQ(Load("Esc"), FontResult::Abandoned);
  // The explicit length 16 keeps the six NULs; without it the string would end after the ten
  // letters of the name.
  EXPECT_EQ(FontName(), std::string("CARTA3.LET\0\0\0\0\0\0", 16));
  // The first Enter accepts the name, the second answers the error message.
  EXPECT_EQ(Load("\"NADA\" Enter Enter"), FontResult::Abandoned);
  EXPECT_EQ(FontName(), std::string("CARTA3.LET\0\0\0\0\0\0", 16));
  EXPECT_EQ(editor().text.alphabet_count, '4');
  EXPECT_TRUE(StatusShows(0, "Erro na abertura do arquivo.   Tecle [ENTER]."));
}

TEST_F(FontLoadTest, AFontThatCannotBeDrawnIsRefusedAndTheCurrentOneKept) {
  // A height of 40 is over the limit of 32 rows, while the file is otherwise well formed.
  testing::TestAlphabet tall{6, 40, {}};
  const std::vector<std::uint8_t> bad = testing::MakeFontFile('1', {tall});
  std::ofstream(home_ / "ALTA.LET", std::ios::binary)
      .write(reinterpret_cast<const char*>(bad.data()), static_cast<std::streamsize>(bad.size()));
  Start("");
  // A copy, because Load starts the editor again and may write to the area before the comparison.
  const std::vector<std::uint8_t> before(FontAreaOf(editor()).begin(), FontAreaOf(editor()).end());
  EXPECT_EQ(Load("\"ALTA\" Enter Enter"), FontResult::Abandoned);
  EXPECT_TRUE(StatusShows(0, "Arquivo de fontes invalido.   Tecle [ENTER]."));
  EXPECT_EQ(FontName(), std::string("CARTA3.LET\0\0\0\0\0\0", 16));
  EXPECT_TRUE(std::equal(before.begin(), before.end(), FontAreaOf(editor()).begin()));
}

// Each case changes one byte of a sound two-alphabet font.
TEST(FontIsDrawableTest, EveryCountedAlphabetNeedsAWidthAHeightUpTo32AndDataInTheArea) {
  const testing::TestAlphabet alphabet{6, 9, {}};
  const std::vector<std::uint8_t> sound = testing::MakeFontFile('2', {alphabet, alphabet});
  struct Case {
    std::size_t at;
    std::uint8_t value;
    bool drawable;
  };
  // Descriptors are five bytes each from 512: width, height, then the data offset with its high
  // byte last. So 512 + 5 + 1 is the second alphabet's height and 512 + 4 the high byte of the
  // first one's offset.
  const Case cases[] = {
      {512 + 1, 32, true},       {512 + 5 + 1, 32, true}, {512 + 1, 33, false},
      {512 + 5 + 1, 255, false}, {512 + 1, 0, false},     {512, 0, false},
      {512 + 5, 0, false},       {512 + 4, 0x5E, false},  // data at 512 + 0x5E00: past the area
      {512 + 4, 0x5D, true},                              // at 512 + 0x5D00: still inside
  };
  EXPECT_TRUE(FontIsDrawable(sound));
  for (const Case& c : cases) {
    std::vector<std::uint8_t> font = sound;
    font[c.at] = c.value;
    EXPECT_EQ(FontIsDrawable(font), c.drawable) << "byte " << c.at << " = " << int{c.value};
  }
  std::vector<std::uint8_t> one_counted = sound;
  one_counted[0] = '1';
  one_counted[512 + 5 + 1] = 99;
  EXPECT_TRUE(FontIsDrawable(one_counted)) << "an alphabet not counted does not matter";
  // The second descriptor takes bytes 517 to 521; cutting at 519 leaves just its width and height.
  EXPECT_FALSE(FontIsDrawable(std::span(sound).first(512 + 7))) << "ends inside a descriptor";
}

}  // namespace
}  // namespace editor::text
