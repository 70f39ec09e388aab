// Seeds for MIK.CNF: the built-in configuration area as the exit's save writes it, and one
// with three configurations, a LaserJet among them, and fields at the edges of their rules.

#include <array>
#include <string>
#include <string_view>

#include "formats/configuration_area.h"
#include "formats/configuration_records.h"
#include "fuzz_harness.h"

namespace {

namespace files = editor::files;

formats::FieldTexts Fields(std::array<std::string_view, formats::FieldCount> values) {
  static constexpr std::string_view Labels[] = {" DH=", " DV=", " NP=", " NR=", " HP=", " VP="};
  formats::FieldTexts fields;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    std::string text = std::string(Labels[i]) + std::string(values[i]);
    text.resize(formats::FieldTextChars - 1, ' ');
    text += '$';
    std::copy(text.begin(), text.end(), fields[i].begin());
  }
  return fields;
}

void SaveArea(fuzz::SeedDirectory& seeds, std::string_view name,
              const formats::ConfigurationArea& area) {
  // The file holds the area and a zero tail.
  std::array<std::uint8_t, formats::ConfigurationFileBytes> file{};
  std::copy(area.begin(), area.end(), file.begin());
  seeds.Save(name, file);
}

}  // namespace

void fuzz::WriteSeeds(SeedDirectory& seeds) {
  formats::ConfigurationArea area = formats::BuiltInConfigurationArea();
  SaveArea(seeds, "builtin.cnf", area);
  formats::AddConfiguration(area, formats::NormalisedName("HP-LASERJET"),
                            Fields({"27,42,98", "27,65,8", "2400", "27,65,12", "300", "300"}));
  formats::AddConfiguration(area, formats::NormalisedName("estreita"),
                            Fields({"27,76", "1,2", "99999", "27,65,12,9", "51", "51"}));
  SaveArea(seeds, "three.cnf", area);
}
