#include "editor/printing/batch_print.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "fixtures/shell_fixture.h"
#include "editor/files/clear_panel.h"
#include "editor/files/full_names.h"
#include "editor/files/panel_file_commands.h"
#include "editor/printing/page_format_box.h"
#include "editor/program/state_reset.h"
#include "editor/surface/panel_memory.h"
#include "formats/configuration_records.h"
#include "formats/panel_header.h"
#include "platform/keyboard.h"
#include "platform/printer.h"

namespace editor::printing {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t FormFeed = 0x0C;
constexpr std::uint8_t Lf = 0x0A;
constexpr std::uint8_t Cr = 0x0D;
// A printed line covers 8 rows of the panel, one for each pin, which makes 96 lines.
constexpr std::size_t LinesPerPanel = 768 / 8;

void Append(Bytes& bytes, std::initializer_list<std::uint8_t> more) {
  bytes.insert(bytes.end(), more.begin(), more.end());
}

// What a batch sends for a format 0 panel under a configuration with the built-in DV, NP and
// NR: its only ink is the leftmost pixel of panel byte `column` in row 0, so the first line
// carries 8 x column blank printer columns and one top pin, and the other 95 lines are blank.
// In bold every line is struck a second time after a CR, and the DV bytes follow.
Bytes ExpectedPanel(int column, Bytes dh = {27, 76}, bool bold = false) {
  const Bytes dv = {27, 65, 8};
  Bytes graphics = dh;
  const int count = 8 * column + 1;
  Append(graphics,
         {static_cast<std::uint8_t>(count & 0xFF), static_cast<std::uint8_t>(count >> 8)});
  graphics.insert(graphics.end(), static_cast<std::size_t>(8 * column), 0);
  Append(graphics, {0x80});

  Bytes bytes = {FormFeed};
  bytes.insert(bytes.end(), dv.begin(), dv.end());
  for (std::size_t line = 0; line < LinesPerPanel; ++line) {
    if (line == 0) bytes.insert(bytes.end(), graphics.begin(), graphics.end());
    // The second strike belongs before the line feed, while the head is still on the same line.
    // Blank lines get the CR and the DV bytes too, so bold adds 4 bytes to each of them.
    if (bold) {
      Append(bytes, {Cr});
      if (line == 0) bytes.insert(bytes.end(), graphics.begin(), graphics.end());
      bytes.insert(bytes.end(), dv.begin(), dv.end());
    }
    Append(bytes, {Lf, Cr});
  }
  Append(bytes, {Lf, Cr, 27, 65, 12});
  return bytes;
}

// The configuration "OUTRA": the built-in one with a three-byte graphics command.
const Bytes OutraDh = {27, 42, 1};

class BatchPrintTest : public ui::testing::ShellTest {
 protected:
  // The chain PA -> PB -> PD, and PE alone; PB is printed with OUTRA and names its next panel
  // with an extension.
  void SetUp() override {
    Start();
    program::ResetState(editor());
    formats::FieldTexts fields = formats::RecordFields(editor().files.configurations, 1);
    std::copy_n(" DH=27,42,1  $", formats::FieldTextChars, fields[0].begin());
    ASSERT_TRUE(formats::AddConfiguration(editor().files.configurations,
                                          formats::NormalisedName("OUTRA"), fields));
    WritePanel("PA.PNL", 0, "PB");
    WritePanel("PB.PNL", 1, "PD.PNL", "OUTRA");
    WritePanel("PD.PNL", 2, "");
    WritePanel("PE.PNL", 3, "");
  }

  // ClearPanel has to come first: it blanks the drawing and the next-panel field, so a short name
  // ends up padded with blanks. The configuration field holds "DUPLA" after the clear, and only as
  // many letters as the new name has are overwritten; OUTRA fits because it has five letters too.
  // A failing assertion leaves only this function.
  void WritePanel(std::string_view name, int column, std::string_view next,
                  std::string_view configuration = "") {
    files::ClearPanel(editor());
    surface::PanelOf(editor()).Row(0)[static_cast<std::size_t>(column)] = 0x80;
    formats::PanelHeader& header = editor().files.panel_header;
    std::copy(next.begin(), next.end(), header.begin() + formats::header_field::NextPanel);
    std::copy(configuration.begin(), configuration.end(),
              header.begin() + formats::header_field::Configuration);
    editor().field = ui::FieldState{};
    std::copy(name.begin(), name.end(), editor().field.name.begin());
    editor().field.length = static_cast<std::uint8_t>(name.size());
    ASSERT_EQ(files::WritePanelFile(editor()), ui::SaveOutcome::Saved);
  }

  // The editor again, with the configurations kept, typing `script`.
  void Restart(std::string_view script) {
    const formats::ConfigurationArea area = editor().files.configurations;
    Start(script);
    editor().files.configurations = area;
    program::ResetState(editor());
  }

  Bytes Printed() {
    // Bytes still held by the printer would be missing from the file without the flush.
    machine().printer().Flush();
    return ReadFile("PRINTER.PRN");
  }
};

Bytes Concatenated(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST_F(BatchPrintTest, TheChainRunsToItsEndToTheLastPanelOrOnceForEachCopy) {
  const Bytes pa = ExpectedPanel(0);
  const Bytes pb = ExpectedPanel(1, OutraDh);
  const Bytes pd = ExpectedPanel(2);
  struct Case {
    std::string_view script;  // PNL inicial, PNL final, N.copias, Negrito, Lin/Pag, ready
    Bytes printed;
  };
  // Two copies repeat the whole chain, PA PB PD PA PB PD, not each panel twice. A last panel is
  // matched without regard to case. In the final case PA is never reached from PD, so the batch
  // stops where PD names no next panel.
  const Case cases[] = {
      {R"("PA" Enter Enter Enter Enter Enter Enter)", Concatenated({pa, pb, pd})},
      {R"("pa" Enter "pb.pnl" Enter Enter Enter Enter Enter)", Concatenated({pa, pb})},
      {R"("PA" Enter Enter "2" Enter Enter Enter Enter)", Concatenated({pa, pb, pd, pa, pb, pd})},
      {R"("PD" Enter "PA" Enter Enter Enter Enter Enter)", pd},
  };
  for (const Case& c : cases) {
    // Removes the previous case's output, so that each script is judged on its own bytes.
    std::filesystem::remove(root() / "PRINTER.PRN");
    Restart(c.script);
    BatchPrintCommand(editor());
    EXPECT_EQ(Printed(), c.printed) << c.script;
    EXPECT_TRUE(std::all_of(surface::PanelOf(editor()).Row(0).begin(),
                            surface::PanelOf(editor()).Row(0).end(),
                            [](std::uint8_t b) { return b == 0; }))
        << "the batch leaves an empty panel";
    EXPECT_EQ(editor().files.panel_header[formats::header_field::NextPanel], ' ');
    // After the batch the entry field still holds the last panel read. The status line is compared
    // with the first 24 characters of its full name.
    const std::string last_name = files::FullReadName(editor()).substr(0, 24);
    EXPECT_TRUE(StatusShows(0, "Imprimindo arquivo: " + last_name)) << last_name;
    EXPECT_EQ(BoxValueText(editor().printing.lote_box, lote_values::Bold), "N");
  }
}

TEST_F(BatchPrintTest, ANewPageLengthGoesOutFirstAndIntoThePanelBox) {
  Restart(R"("PE" Enter Enter Enter "S" Enter "72" Enter Enter)");
  BatchPrintCommand(editor());
  // The page length goes out once, ahead of the form feed that opens the panel's own bytes.
  Bytes expected = {27, 'C', 72};
  const Bytes panel = ExpectedPanel(3, {27, 76}, true);
  expected.insert(expected.end(), panel.begin(), panel.end());
  EXPECT_EQ(Printed(), expected);
  EXPECT_EQ(BoxValueText(editor().printing.panel_box, PanelBoxPageLength), "72");
  EXPECT_EQ(editor().printing.page_length_sent, 72);
  EXPECT_EQ(BoxValueText(editor().printing.lote_box, lote_values::Bold), "N")
      << "Negrito goes back to N after the batch";
}

// The third script presses Esc at the third input, the number of copies, and that ends without
// printing as well.
TEST_F(BatchPrintTest, EscInTheFirstPanelOrAtTheReadyQuestionPrintsNothing) {
  for (std::string_view script :
       {"Esc", R"("PA" Enter Enter Enter Enter Enter Esc)", R"("PA" Enter Enter Esc)"}) {
    std::filesystem::remove(root() / "PRINTER.PRN");
    Restart(script);
    BatchPrintCommand(editor());
    EXPECT_TRUE(Printed().empty()) << script;
  }
}

TEST_F(BatchPrintTest, AMissingPanelEndsTheBatchAfterTheMessage) {
  // The old file must go first: writing over an existing one asks a question, and no key is
  // waiting here to answer it.
  std::filesystem::remove(root() / "PA.PNL");
  WritePanel("PA.PNL", 0, "PX");
  // One Enter more than a plain run needs: six answer the batch box and the ready question, the
  // seventh the message about PX.
  Restart(R"("PA" Enter Enter Enter Enter Enter Enter Enter)");
  BatchPrintCommand(editor());
  EXPECT_EQ(Printed(), ExpectedPanel(0));
  EXPECT_TRUE(StatusShows(0, "Erro na abertura do arquivo."));
}

TEST_F(BatchPrintTest, AnEscWaitingDuringAPrintCancelsTheRestOfTheBatch) {
  Restart("");
  SetBoxValue(editor(), editor().printing.lote_box, lote_values::FirstPanel, "PA", false);
  SetBoxValue(editor(), editor().printing.lote_box, lote_values::Copies, "3", false);
  // PrintChain is called directly, with the box filled in by hand, because the box's own input
  // would have taken this Esc. Three copies are asked for to show that the cancel drops the
  // remaining copies as well as PB and PD.
  machine().keyboard().KeyTyped(platform::keys::Esc);
  PrintChain(editor());
  Bytes cancelled = {FormFeed, 27, 65, 8, 27, 76, 1, 0, 0x80, Lf, Cr, Lf, Cr, 27, 65, 12};
  EXPECT_EQ(Printed(), cancelled) << "the first line, then the closing bytes, then nothing";
}

}  // namespace
}  // namespace editor::printing
