// Seeds for the command-tail readers: the tails the editor and the converter's user give the
// small programs, each as the length byte and its text.

#include <string>
#include <string_view>

#include "fuzz_harness.h"

namespace {

std::string Tail(std::string_view text) {
  return std::string(1, static_cast<char>(text.size())) + std::string(text) + "\r";
}

}  // namespace

void fuzz::WriteSeeds(SeedDirectory& seeds) {
  seeds.Save("curvegen", Tail(" 514 2345 0 4660 1376 2345"));
  seeds.Save("curvegen_signs", Tail("  -1 +65536 x 7\t9 12"));
  seeds.Save("batchlister", Tail(" C:\\DESENHOS\\PLANTA.PNL"));
  seeds.Save("batchlister_host", Tail(" /home/user/panels/corte a.pnl"));
  seeds.Save("capture", Tail(" B"));
  seeds.Save("curveconv", Tail(" SIMBOLOS.PTO"));
  seeds.Save("curveconv_long", Tail(" A:\\UM\\NOME\\MUITO\\LONGO\\DEMAIS.PTO"));
  seeds.Save("empty", Tail(""));
}
