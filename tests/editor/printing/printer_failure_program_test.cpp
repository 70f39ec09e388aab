// A printer that fails, as a user meets it: mik2d headless printing to a file that cannot grow,
// where every write fails as on a full device. The error shows, Enter tries again, Esc gives the
// print up, and the drawing comes through whole.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fixtures/program_run.h"
#include "tests/fixtures/full_file.h"

namespace editor::printing {
namespace {

using editor::testing::TempDirectory;

constexpr std::string_view FullPrinter = "MIK_PRINTER=printer.prn ";
constexpr std::string_view ErrorMessage = "Erro de entrada/saida. Corrija e tecle [ENTER].";
constexpr std::string_view Drawing = "Enter F2 l Enter Right Down Right Down Enter Esc Esc\n";
// IMPRESSAO Imprimir Painel: Esc leaves the box, Enter answers the ready question.
constexpr std::string_view Print = "F6 Enter Enter Esc Enter\n";

class PrinterFailureProgramTest : public ::testing::Test {
 protected:
  // Runs mik2d as testing::RunProgram does, printing to printer.prn that takes no more bytes.
  int RunWithFullPrinter(std::string_view script, std::string_view dumps) {
    test_fixtures::MakeFullFile(dir_.root() / "printer.prn");
    const test_fixtures::FullFileLimit limit;
    return testing::RunProgram(dir_, script, dumps, FullPrinter);
  }

  platform::MonoBitmap Picture(const std::string& name) {
    const platform::ImageReadResult read = platform::ReadImageFile(dir_.root() / name);
    EXPECT_TRUE(read.error.empty()) << read.error;
    return read.picture;
  }

  TempDirectory dir_;
};

TEST_F(PrinterFailureProgramTest, EnterTriesTheFailedPrinterAgain) {
  const std::string script = std::string(Drawing) + std::string(Print) + "Enter\n";
  ASSERT_EQ(RunWithFullPrinter(script, "--dump-screen screen.png"), 0);
  EXPECT_TRUE(testing::StatusLineShows(Picture("screen.png"), ErrorMessage))
      << "the second attempt failed too and asks again";
}

TEST_F(PrinterFailureProgramTest, EscGivesThePrintUpOnceAndTheDrawingStaysWhole) {
  const std::string leave = "Esc s n\n";  // "Sair para o sistema", "Salvar PAINEL": no
  ASSERT_EQ(testing::RunProgram(dir_, std::string(Drawing) + leave, "--dump-panel drawn.png"), 0);

  const std::string script = std::string(Drawing) + std::string(Print) +
                             "Esc\n"   // at the error: give the print up
                             "Esc\n"   // close the IMPRESSAO menu
                             + leave;  // and the main loop's keys work again at once
  ASSERT_EQ(RunWithFullPrinter(script, "--dump-screen screen.png --dump-panel panel.png"), 0);
  EXPECT_TRUE(testing::StatusLineShows(Picture("screen.png"), "Salvar PAINEL (S/N)?"));
  EXPECT_EQ(std::filesystem::file_size(dir_.root() / "printer.prn"), test_fixtures::FullFileBytes)
      << "the print met the failing printer";
  EXPECT_EQ(Picture("panel.png").bits, Picture("drawn.png").bits);
}

}  // namespace
}  // namespace editor::printing
