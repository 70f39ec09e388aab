// Seeds for the panel header: headers as the panel writer leaves them, a fresh one and one of
// a panel in a chain, printed sideways with its own configuration and magnifications.

#include <algorithm>
#include <string_view>

#include "formats/panel_header.h"
#include "fuzz_harness.h"

namespace {

namespace header_field = formats::header_field;

void Put(formats::PanelHeader& header, std::size_t at, std::string_view text) {
  std::copy(text.begin(), text.end(), header.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

void fuzz::WriteSeeds(SeedDirectory& seeds) {
  formats::PanelHeader header = formats::BlankPanelHeader();
  seeds.Save("blank.hdr", header);
  Put(header, header_field::NextPanel, "CORTE2.PNL  ");
  Put(header, header_field::Configuration, "HP-LASERJET ");
  Put(header, header_field::Mx, "2 ");
  Put(header, header_field::My, "40");
  header[header_field::WidthCode] = 0xFF;
  header[header_field::PrintSide] = 'S';
  seeds.Save("chain.hdr", header);
}
