#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "editor/text/font_area.h"
#include "editor/text/load_font.h"
#include "test_font.h"
#include "tools/tool_fixture.h"

namespace editor::text {
namespace {

namespace fs = std::filesystem;

// "Ler fontes" reads from the home directory, here a directory of the test's own: named after
// the process, since the tests of this file run side by side.
class FontLoadTest : public tools::testing::ToolTest {
 protected:
  void SetUp() override {
    home_ = fs::path(::testing::TempDir()) / ("font_load_test_" + std::to_string(getpid()));
    fs::create_directories(home_);
    testing::TestAlphabet alphabet{6, 9, {}};
    alphabet.glyphs['A'] = {0x1FF};
    file_ = testing::MakeFontFile('2', {alphabet, alphabet});
    std::ofstream out(home_ / "PLANTA.LET", std::ios::binary);
    out.write(reinterpret_cast<const char*>(file_.data()),
              static_cast<std::streamsize>(file_.size()));
  }
  void TearDown() override { fs::remove_all(home_); }

  FontResult Load(std::string_view script) {
    Start(script);
    editor().shell.home_directory = home_.string() + "/";
    return LoadFont(editor());
  }
  std::string FontName() {
    return {editor().text.font_name.begin(), editor().text.font_name.end()};
  }

  fs::path home_;
  std::vector<std::uint8_t> file_;
};

TEST_F(FontLoadTest, ANameWithoutExtensionGetsLetAndComesFromTheHomeDirectory) {
  EXPECT_EQ(Load("\"planta\" Enter"), FontResult::Loaded);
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
  EXPECT_EQ(FontName(), std::string("CARTA3.LET\0\0\0\0\0\0", 16));
  EXPECT_EQ(Load("\"NADA\" Enter Enter"), FontResult::Abandoned);
  EXPECT_EQ(FontName(), std::string("CARTA3.LET\0\0\0\0\0\0", 16));
  EXPECT_EQ(editor().text.alphabet_count, '4');
  EXPECT_TRUE(StatusShows(0, "Erro na abertura do arquivo.   Tecle [ENTER]."));
}

}  // namespace
}  // namespace editor::text
