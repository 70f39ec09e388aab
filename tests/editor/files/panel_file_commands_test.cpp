/*
 * Saves and reads panel files through the editor's own commands and checks the bytes written, the
 * drawing, the header fields and the questions on the status line. Most tests fill the name field
 * directly with Enter and then call the read or write function, while the last one types the name
 * through the save and load commands. Reading resets the header and formatting first, then takes
 * the file's format and fields. The drawing in memory is not cleared by the read itself, so tests
 * that expect the file's exact picture start from a blank panel.
 */
#include "editor/files/panel_file_commands.h"

#include "editor/files/clear_panel.h"
#include "editor/files/full_names.h"
#include "editor/surface/panel_format.h"
#include "editor/surface/panel_memory.h"
#include "formats/panel_file.h"
#include "fixtures/shell_fixture.h"

namespace editor::files {
namespace {

class PanelFileTest : public ui::testing::ShellTest {
 protected:
  // Stands in for typing at the prompt: the field is renewed first, so nothing of a longer earlier
  // name remains. The copy has no length check, so the name must fit the field.
  void Enter(std::string_view name) {
    editor().field = ui::FieldState{};
    std::copy(name.begin(), name.end(), editor().field.name.begin());
    editor().field.length = static_cast<std::uint8_t>(name.size());
  }
  // The blocks come back by value but refer to the editor's own memory, so writing through Row
  // changes the drawing.
  formats::PanelBlocks Panel() { return surface::PanelOf(editor()); }
};

TEST_F(PanelFileTest, ABlankFormat0PanelSavesAsTheHeaderAndFourRecords) {
  Start();
  files::ClearPanel(editor());
  // Set by hand so that the save has something to clear.
  editor().files.drawing_modified = true;
  Enter("BRANCO.PNL");
  ASSERT_EQ(WritePanelFile(editor()), ui::SaveOutcome::Saved);
  EXPECT_FALSE(editor().files.drawing_modified);
  const std::vector<std::uint8_t> file = ReadFile("BRANCO.PNL");
  ASSERT_EQ(file.size(), 189u);
  EXPECT_TRUE(formats::HasPanelSignature(file));
  EXPECT_EQ(file[35], 0x0F) << "the width code of format 0";
  EXPECT_EQ(std::string(file.begin() + 18, file.begin() + 30), "DUPLA       ")
      << "the cleared panel names the configuration the reset applied";
  // Equal rows share one record: 249 + 249 + 249 + 21 makes the panel's 768 rows. Each record here
  // is a count and 16 zero bytes, so four take 68 bytes, and with the 121 of the header the file
  // has 189.
  const std::uint8_t counts[] = {249, 249, 249, 21};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(file[121 + 17 * i], counts[i]);
    EXPECT_TRUE(std::all_of(file.begin() + 122 + 17 * i, file.begin() + 138 + 17 * i,
                            [](std::uint8_t b) { return b == 0; }));
  }
}

TEST_F(PanelFileTest, AFormat2FileFillsWholeRowsAndLeavesTheUsedWidthAt150Bytes) {
  Start();
  surface::SetPanelFormat(editor(), formats::PanelFormat::Laser);
  Panel().Row(0)[0] = 0x80;
  Panel().Row(767)[199] = 0x01;  // beyond the used width, but in the file's 200-byte rows
  editor().files.panel_header[formats::header_field::PrintSide] = 'S';
  Enter("LASER.PNL");
  ASSERT_EQ(WritePanelFile(editor()), ui::SaveOutcome::Saved);
  EXPECT_EQ(ReadFile("LASER.PNL")[35], 0x1F);

  files::ClearPanel(editor());
  // Another format is set before reading, so Laser and its 150 bytes can only come back from the
  // file.
  surface::SetPanelFormat(editor(), formats::PanelFormat::Columns80);
  Enter("LASER.PNL");
  ASSERT_EQ(ReadPanelFile(editor()), PanelFileRead::Whole);
  EXPECT_EQ(editor().surface.format.format, formats::PanelFormat::Laser);
  EXPECT_EQ(editor().surface.format.row_bytes, 150u);
  EXPECT_EQ(Panel().Row(0)[0], 0x80);
  EXPECT_EQ(Panel().Row(767)[199], 0x01);
  EXPECT_EQ(editor().disk.formatting.print_side, 'S');
}

TEST_F(PanelFileTest, MixingAPanelWithItselfLeavesABlankDrawingAndTakesTheFilesHeader) {
  Start();
  surface::SetPanelFormat(editor(), formats::PanelFormat::Columns132);
  // Every seventh row gets one byte, whose column moves along with the row and wraps at 200: row
  // 203 has it in byte 3.
  for (int y = 0; y < formats::PanelRows; y += 7) Panel().Row(y)[y % 200] = 0x5A;
  std::copy_n("PROXIMO     ", 12, editor().files.panel_header.begin() + 5);
  // Two numbers of two characters each: "7 " is read as MX 7 and "12" as MY 12.
  std::copy_n("7 12", 4, editor().files.panel_header.begin() + 31);
  Enter("MISTO.PNL");
  ASSERT_EQ(WritePanelFile(editor()), ui::SaveOutcome::Saved);
  // The header in memory is reset by the read before the file's header replaces it.
  std::copy_n("OUTRO       ", 12, editor().files.panel_header.begin() + 5);
  surface::SetPanelFormat(editor(), formats::PanelFormat::Columns80);
  // The drawing just saved is still in memory, and the read combines the file with it by exclusive
  // or: 0x5A with 0x5A gives 0. Clearing the panel before this would leave the file's picture
  // instead.
  ASSERT_EQ(ReadPanelFile(editor()), PanelFileRead::Whole);
  for (int y = 0; y < formats::PanelRows; ++y) {
    const std::span<std::uint8_t, 200> row = Panel().Row(y);
    ASSERT_TRUE(std::all_of(row.begin(), row.end(), [](std::uint8_t b) { return b == 0; })) << y;
  }
  EXPECT_EQ(editor().surface.format.format, formats::PanelFormat::Columns132);
  const FormattingFields& formatting = editor().disk.formatting;
  EXPECT_EQ(std::string(formatting.next_panel.begin(), formatting.next_panel.end()),
            "PROXIMO     ");
  EXPECT_EQ(formatting.mx_value, 7);
  EXPECT_EQ(formatting.my_value, 12);
}

TEST_F(PanelFileTest, AHeaderWithAStrangePrintSideOrMagnificationIsReadSafely) {
  Start();
  formats::PanelMemory blank;
  formats::PanelHeader header = formats::BlankPanelHeader();
  header[36] = 'X';
  std::copy_n("99", 2, header.begin() + 31);  // MX above 20: the number stays as it was
  std::copy_n("40", 2, header.begin() + 33);
  const std::vector<std::uint8_t> file =
      formats::EncodePanelFile(blank.Blocks(), formats::PanelFormat::Columns80, header);
  WriteFile("LADO.PNL", file);
  // With 3 here beforehand, the 1 expected below shows that the reset ran and that the file's 99
  // was then passed over.
  editor().disk.formatting.mx_value = 3;
  Enter("LADO.PNL");
  ASSERT_EQ(ReadPanelFile(editor()), PanelFileRead::Whole);
  EXPECT_EQ(editor().files.panel_header[36], 'N');
  EXPECT_EQ(editor().disk.formatting.print_side, 'N');
  EXPECT_EQ(editor().disk.formatting.mx_value, 1) << "the read's reset sets 1 first";
  EXPECT_EQ(editor().disk.formatting.my_value, 40);
}

TEST_F(PanelFileTest, AFileWithoutTheSignatureIsReadAsPlainFormat0Records) {
  Start();
  surface::SetPanelFormat(editor(), formats::PanelFormat::Columns132);
  // Each record is a count and 120 bytes of row, so the second count stands at byte 121.
  std::vector<std::uint8_t> file(121 * 2, 0);
  file[0] = 2;  // rows 0 and 1
  file[1] = 0xFF;
  file[121] = 0;  // a count of 0 ends the reading
  WriteFile("VELHO.PNL", file);
  Enter("VELHO.PNL");
  ASSERT_EQ(ReadPanelFile(editor()), PanelFileRead::Whole);
  EXPECT_EQ(editor().surface.format.format, formats::PanelFormat::Columns80);
  EXPECT_EQ(Panel().Row(0)[0], 0xFF);
  EXPECT_EQ(Panel().Row(1)[0], 0xFF);
  EXPECT_EQ(Panel().Row(2)[0], 0x00);
  EXPECT_EQ(editor().files.panel_header[35], 0x00) << "the header stays as reset";
}

TEST_F(PanelFileTest, AMissingFileIsReportedAndAnsweringNToTheOverwriteQuestionWritesNothing) {
  WriteFile("EXISTE.PNL", {1, 2, 3});
  // The Enter answers the message of the failed read, the n the question about overwriting.
  Start("Enter n");
  Enter("FALTA.PNL");
  EXPECT_EQ(ReadPanelFile(editor()), PanelFileRead::NotOpened);
  EXPECT_TRUE(StatusShows(0, "Erro na abertura do arquivo.   Tecle [ENTER]."));
  editor().files.drawing_modified = true;
  Enter("EXISTE.PNL");
  EXPECT_EQ(WritePanelFile(editor()), ui::SaveOutcome::Kept);
  EXPECT_TRUE(StatusShows(0, "Arquivo ja existe. Sobrepor (S/N)?"));
  EXPECT_EQ(ReadFile("EXISTE.PNL"), (std::vector<std::uint8_t>{1, 2, 3}));
  // The drawing still counts as unsaved, since nothing was written.
  EXPECT_TRUE(editor().files.drawing_modified);
}

TEST_F(PanelFileTest, NamesGetTheRouteUnlessTheyHoldAColonAndTheExtensionUnlessTheyHoldADot) {
  Start();
  editor().paths.route = "C:\\DESENHOS\\";
  struct Case {
    std::string_view entered;
    std::string_view full;
  };
  // A dot anywhere in the name counts, even in a folder part: "..\PLANTA" gets no extension. A
  // leading backslash does not replace the route, it is simply joined to it.
  const Case cases[] = {{"PLANTA", "C:\\DESENHOS\\PLANTA.PNL"},
                        {"A:PLANTA", "A:PLANTA.PNL"},
                        {"C:PLANTA", "C:PLANTA.PNL"},
                        {"..\\PLANTA", "C:\\DESENHOS\\..\\PLANTA"},
                        {"\\DADOS\\PLANTA", "C:\\DESENHOS\\\\DADOS\\PLANTA.PNL"}};
  for (const Case& c : cases) {
    Enter(c.entered);
    CompleteEnteredName(editor(), ".PNL");
    EXPECT_EQ(FullReadName(editor()), c.full);
    EXPECT_EQ(FullWriteName(editor()), c.full);
  }
}

TEST_F(PanelFileTest, TheSaveCommandOffersTheCurrentNameAndTheLoadCommandReadsItBack) {
  // Save under the offered name after typing one, then clear and read it with "Sobrepor".
  Start("\"CASA\" Enter  Enter Enter");
  Panel().Row(5)[3] = 0x81;
  surface::LoadScreen(editor());
  editor().files.drawing_modified = true;
  ASSERT_EQ(PanelSaveCommand(editor()), ui::SaveOutcome::Saved);
  EXPECT_TRUE(FileExists("CASA.PNL"));
  EXPECT_EQ(std::string(editor().files.panel_name.begin(), editor().files.panel_name.begin() + 8),
            "CASA.PNL");
  // A mark made after the save, which a mere mixing would keep. Mixing would also turn the saved
  // 0x81 into 0, so both checks below depend on the clearing.
  Panel().Row(9)[9] = 0xFF;
  PanelLoadCommand(editor(), PanelReadMode::Overlay);
  EXPECT_EQ(Panel().Row(5)[3], 0x81);
  EXPECT_EQ(Panel().Row(9)[9], 0x00) << "Sobrepor clears the drawing first";
  EXPECT_FALSE(editor().files.drawing_modified);
}

}  // namespace
}  // namespace editor::files
