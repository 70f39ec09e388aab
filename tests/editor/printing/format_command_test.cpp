#include <string>
#include <string_view>

#include "fixtures/shell_fixture.h"
#include "editor/files/panel_header_exchange.h"
#include "editor/printing/page_format.h"
#include "editor/program/state_reset.h"
#include "formats/configuration_records.h"
#include "formats/panel_header.h"

namespace editor::printing {
namespace {

namespace field = formats::header_field;

class FormatCommandTest : public ui::testing::ShellTest {
 protected:
  void Run(std::string_view script, std::string_view mx = "1 ", std::string_view my = "1 ") {
    Start(script);
    program::ResetState(editor());
    formats::ConfigurationArea& area = editor().files.configurations;
    ASSERT_TRUE(formats::AddConfiguration(area, formats::NormalisedName("HP-LASERJET"),
                                          formats::RecordFields(area, 1)));
    formats::PanelHeader& header = editor().files.panel_header;
    std::copy(mx.begin(), mx.end(), header.begin() + field::Mx);
    std::copy(my.begin(), my.end(), header.begin() + field::My);
    files::HeaderToFormatting(editor());
    FormattingCommand(editor());
  }
  std::string Header(std::size_t offset, std::size_t length) {
    const formats::PanelHeader& header = editor().files.panel_header;
    return {header.begin() + static_cast<std::ptrdiff_t>(offset),
            header.begin() + static_cast<std::ptrdiff_t>(offset + length)};
  }
};

TEST_F(FormatCommandTest, ALaserConfigurationSetsMx2My4UprightWithoutAskingTheSide) {
  // The name, then Enter on MX and MY as they were set, then the next panel.
  Run(R"("HP-LASERJET" Enter Enter Enter "pb" Enter)", "5 ", "9 ");
  EXPECT_EQ(Header(field::Configuration, 12), "HP-LASERJET ");
  EXPECT_EQ(Header(field::Mx, 4), "2 4 ");
  EXPECT_EQ(editor().files.panel_header[field::PrintSide], 'N');
  EXPECT_EQ(Header(field::NextPanel, 12), "PB          ");
  EXPECT_EQ(editor().printer.parameters.mx, 2);
  EXPECT_EQ(editor().printer.parameters.my, 4);
  EXPECT_EQ(editor().disk.formatting.mx_value, 2);
}

TEST_F(FormatCommandTest, SidewaysSetsMxAndMyTo1AndSkipsThem) {
  // Esc in "Proximo PNL" leaves the panel without a next one.
  Run(R"(Enter "s" Enter Esc)", "3 ", "5 ");
  EXPECT_EQ(Header(field::Configuration, 12), "DUPLA       ");
  EXPECT_EQ(Header(field::Mx, 4), "1 1 ");
  EXPECT_EQ(editor().files.panel_header[field::PrintSide], 'S');
  EXPECT_EQ(Header(field::NextPanel, 12), std::string(12, ' '));
  const formats::PrintParameters& parameters = editor().printer.parameters;
  EXPECT_EQ(parameters.horizontal_scale, 2835u) << "VP 72 across once turned";
  EXPECT_EQ(parameters.vertical_scale, 4724u);
}

TEST_F(FormatCommandTest, RefusedValuesAreAskedAgainAndUpGoesBack) {
  // Esc on the name asks it again; a missing name falls back to the first configuration. The
  // side X and MX 25 are refused; Up on MY goes back to MX.
  Run(R"(Esc "NADA" Enter "x" Enter Enter "25" Enter "3" Enter Up "7" Enter "12" Enter "pd" Enter)");
  EXPECT_EQ(Header(field::Configuration, 12), "DUPLA       ");
  EXPECT_EQ(editor().disk.formatting.configuration[0], 'D');
  EXPECT_EQ(editor().files.panel_header[field::PrintSide], 'N');
  EXPECT_EQ(Header(field::Mx, 4), "7 12");
  EXPECT_EQ(Header(field::NextPanel, 12), "PD          ");
  const formats::PrintParameters& parameters = editor().printer.parameters;
  EXPECT_EQ(parameters.mx, 7);
  EXPECT_EQ(parameters.my, 12);
  EXPECT_EQ(parameters.horizontal_scale, formats::ScaleOf(120, 7));
  EXPECT_EQ(parameters.vertical_scale, formats::ScaleOf(72, 12));
}

TEST_F(FormatCommandTest, TheConfigurationListOpensBesideTheBoxWithTwelveNamesAPage) {
  std::int16_t list_x = 0;
  std::int16_t list_y = 0;
  std::uint8_t per_page = 0;
  Start(R"(F1 PrtSc Down Enter Enter Enter Enter Enter Enter)");
  program::ResetState(editor());
  formats::ConfigurationArea& area = editor().files.configurations;
  ASSERT_TRUE(formats::AddConfiguration(area, formats::NormalisedName("HP-LASERJET"),
                                        formats::RecordFields(area, 1)));
  OnPrintScreen([&] {
    list_x = editor().menu.box_x;
    list_y = editor().menu.box_y;
    per_page = editor().list.names_per_page;
  });
  FormattingCommand(editor());
  EXPECT_EQ(list_x, 68);
  EXPECT_EQ(list_y, 42);
  EXPECT_EQ(per_page, 12);
  EXPECT_EQ(editor().menu.box_x, 4);
  EXPECT_EQ(editor().menu.box_y, 2);
  EXPECT_EQ(editor().list.names_per_page, 18);
  EXPECT_EQ(Header(field::Configuration, 12), "HP-LASERJET ") << "the second name was chosen";
  EXPECT_EQ(Header(field::Mx, 4), "2 4 ");
}

}  // namespace
}  // namespace editor::printing
