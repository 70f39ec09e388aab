// Closing the window as a user does it, at any moment: mik2d headless with the key script's
// Close (the window's close request). Every figure finished by then is kept, in the panel, with
// the panel's name, format and header, and the exit question comes; N goes back to drawing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/panel_file.h"
#include "run_dumps.h"

namespace editor {
namespace {

using editor::testing::Dumps;
using editor::testing::FileBytes;
using editor::testing::RunDumps;
using editor::testing::RunProgram;
using editor::testing::TempDirectory;

// A panel of format "1" (1600 pixels wide) with a line at its right, saved as LARGO.PNL.
constexpr const char* WidePanel =
    "Enter F3 f Down Enter Esc F9 Right Right Right Esc F2 l Enter Right Right Enter Esc Esc "
    "F5 p g \"LARGO\" Enter";
// LARGO.PNL read from the list, a rectangle stored into the panel, then a line fixed inside the
// Linha tool, which only the screen holds while the tool runs; the cursor at (340, 116).
constexpr const char* Drawing =
    "Enter F5 p l s Enter Enter F2 r Enter Right Right Right Down Down Enter Esc Esc "
    "F2 l Enter Left Left Enter ";
// Paging draws the position map (as wide as the format) and the menu of menus shows the panel
// name, so the screen tells both.
constexpr const char* ShowFormatAndName = " F9 Esc Alt+F1";

TEST(CloseProgramTest, AClosedWindowKeepsEveryFinishedFigureWhereverItCameAndNGoesOnDrawing) {
  // The same drawing left through the tool's Esc, the cursor back where a restart puts it.
  const Dumps kept =
      RunDumps(WidePanel, std::string(Drawing) + "Esc Esc Left Up Up" + ShowFormatAndName);
  struct Case {
    const char* what;
    std::string where;  // the keys that lead there from inside the Linha tool
  };
  for (const Case& c : std::vector<Case>{
           {"inside Linha, between lines", ""},
           {"inside Linha, a line half drawn", "Enter Up Up"},
           {"the ESTILO menu inside Linha", "F2"},
           {"the help window inside Linha", "F1"},
           {"the main loop", "Esc Esc"},
           {"the TELA menu", "Esc Esc F2"},
           {"the menu of menus", "Esc Esc Alt+F1"},
           {"the panel save's name field", "Esc Esc F5 p g"},
           {"the directory list of a field", "Esc Esc F5 p g F1"},
           {"the help window", "Esc Esc F1"},
           {"the zoom, a cell changed", "Esc Esc F2 z Enter F1"},
           {"the reduced view", "Esc Esc Alt+F9"},
           {"a PAINEL line half drawn", "Esc Esc F3 l Enter Up"},
           {"a rectangle half drawn", "Esc Esc F2 r Enter Up"},
           {"the text editor", "Esc Esc F2 e e \"ab\""},
           {"the batch lister running", "Esc Esc F7 l Enter Enter"},
           {"the curve generator just run",
            "Esc Esc F4 d \"arco\" Enter Enter Right Right Enter Right Up Enter F2"},
       }) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(RunDumps(WidePanel, std::string(Drawing) + c.where + " Close n" + ShowFormatAndName),
              kept);
  }
}

// The exit question answered S after a close: the save offers the panel's own name and writes
// it as it was read, 1600 pixels wide with its header, with the line the tool had fixed - the
// very file the same drawing left through Esc saves.
TEST(CloseProgramTest, AfterACloseTheSaveKeepsTheNameTheFormatAndTheHeader) {
  formats::PanelMemory wide;
  for (int y = 300; y < 310; ++y) wide.Blocks().Row(y)[190] = 0xFF;  // x 1520..1527
  formats::PanelHeader header = formats::BlankPanelHeader();
  std::copy_n("2 3 ", 4, header.begin() + formats::header_field::Mx);
  header[formats::header_field::Reserved + 5] = 0x5A;
  const std::vector<std::uint8_t> original =
      formats::EncodePanelFile(wide.Blocks(), formats::PanelFormat::Columns132, header);
  const std::string read_and_draw =
      "Enter F5 p l s Enter Enter\n"     // LARGO.PNL from the list
      "F2 l Enter Right Right Enter\n";  // (320, 96) to (360, 96), fixed inside Linha
  auto saved_after = [&](const std::string& leave) {
    TempDirectory dir;
    dir.Write("LARGO.PNL", std::string(original.begin(), original.end()));
    // "Sair para o sistema (S/N)?", "Salvar PAINEL (S/N)?", the name offered, written over.
    EXPECT_EQ(RunProgram(dir, read_and_draw + leave + " s s Enter s", ""), 0);
    return FileBytes(dir.root() / "LARGO.PNL");
  };
  const std::vector<std::uint8_t> closed = saved_after("Close");
  EXPECT_EQ(closed, saved_after("Esc Esc Esc"));

  formats::PanelMemory read;
  const formats::PanelReadResult result = formats::DecodePanelFile(closed, read.Blocks());
  ASSERT_TRUE(result.header);
  EXPECT_EQ(result.format, formats::PanelFormat::Columns132);
  EXPECT_EQ(result.end, formats::PanelReadEnd::AllRows);
  EXPECT_EQ(std::string(result.header->begin() + formats::header_field::Mx,
                        result.header->begin() + formats::header_field::WidthCode),
            "2 3 ");
  EXPECT_EQ((*result.header)[formats::header_field::Reserved + 5], 0x5A);
  for (int y = 300; y < 310; ++y) EXPECT_EQ(read.Blocks().Row(y)[190], 0xFF) << "row " << y;
  EXPECT_EQ(read.Blocks().Row(96)[42], 0xFF) << "the line fixed inside the tool, x 336..343";
}

}  // namespace
}  // namespace editor
