// Seeds for the text import: texts with lines, a page break, accented letters in the codes of
// the usual accent table, printer escape sequences, backspaces and a Ctrl-Z.

#include <string_view>

#include "fuzz_harness.h"

using namespace std::literals;

void fuzz::WriteSeeds(SeedDirectory& seeds) {
  seeds.Save("lines.txt", "PLANTA BAIXA\r\nescala 1:50\r\n\r\n  cotas em metros\r\n");
  seeds.Save("page.txt",
             "primeira folha\r\n&Psegunda folha\r\n&p\r\nterceira\r\n\x1A"
             "depois");
  seeds.Save("accents.txt", "a\xA0 e\x82 c\x87\xE3o A\xB5 \x83 \x85 \x88\r\n");
  seeds.Save("printer.txt",
             "\x1B"
             "W1largo\x1B"
             "W0 \x1B"
             "K\x02\x00xy normal\x08\x08__\r\n"sv);
}
