// Seeds for crvfix: symbol files as an earlier version wrote them (pixel coordinates, no format
// marker), one already converted, and one whose second record is cut short.

#include <vector>

#include "../curveconv/old_records.h"
#include "formats/symbol_record.h"
#include "fuzz_harness.h"

namespace {

using curveconv::test::Join;
using curveconv::test::OldRecord;
using formats::SymbolEntry;

}  // namespace

void fuzz::WriteSeeds(SeedDirectory& seeds) {
  const auto square = OldRecord("QUADRADO", {{10, 10}, {110, 10}, {110, 110}, {10, 110}, {10, 10}});
  const auto curve = OldRecord(
      "CURVA", {{0, 0}, {40, 60}, SymbolEntry::Separator(2), {40, 60}, {80, 0}, {120, 60}});
  seeds.Save("one.pto", square);
  seeds.Save("two.pto", Join({square, curve}));
  seeds.Save("converted.pto",
             OldRecord("NOVO", {{500, 500}, {900, 900}}, formats::CurrentFormatMarker));
  std::vector<std::uint8_t> cut = Join({square, curve});
  cut.resize(cut.size() - 6);
  seeds.Save("cut.pto", cut);
}
