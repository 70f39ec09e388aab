// Seeds for the symbol file: libraries of stored records built with the symbol record's own
// writers, one of them with a smoothed segment after a separator.

#include <vector>

#include "../editor/fixtures/symbol_records.h"
#include "formats/symbol_record.h"
#include "fuzz_harness.h"

namespace {

using editor::symbols::testing::Concatenate;
using editor::symbols::testing::StoredRecord;
using formats::SymbolEntry;

}  // namespace

void fuzz::WriteSeeds(SeedDirectory& seeds) {
  const auto square =
      StoredRecord("QUADRADO", {{500, 500}, {5500, 500}, {5500, 5500}, {500, 5500}, {500, 500}});
  const auto curve = StoredRecord(
      "CURVA",
      {{0, 0}, {2000, 3000}, SymbolEntry::Separator(2), {2000, 3000}, {4000, 0}, {6000, 3000}});
  const auto point = StoredRecord("P", {{100, 100}});
  seeds.Save("one.pto", square);
  seeds.Save("three.pto", Concatenate({square, curve, point}));
}
