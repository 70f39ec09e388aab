/*
 * Builds the starting printer configuration image, pads an image for its file and checks the count
 * byte of an image.
 */
#include "formats/configuration_area.h"

#include <algorithm>
#include <string_view>

namespace formats {
namespace {

constexpr std::uint8_t UnusedSlot = '_';

// Adds no terminator and checks no bounds, so the text must fit between `at` and the area's end.
void Put(ConfigurationArea& area, std::size_t at, std::string_view text) {
  std::copy(text.begin(), text.end(), area.begin() + at);
}

}  // namespace

ConfigurationArea BuiltInConfigurationArea() {
  ConfigurationArea area{};
  area[configuration_field::CurrentNumber] = 1;
  area[configuration_field::Count] = 1;
  // Fills all 15 slots, 15 x 98 = 1470 bytes from offset 30 to the area's end at 1500. The
  // built-in record, seven pieces of 14 characters, then covers exactly slot 1.
  std::fill(
      area.begin() + configuration_field::Records,
      area.begin() + configuration_field::Records + MaxConfigurations * ConfigurationRecordBytes,
      UnusedSlot);
  // Name, two bytes of no meaning, then the six fields " XX=" + 9 value characters + "$".
  Put(area, configuration_field::Records,
      "DUPLA        $"
      " DH=27,76    $"
      " DV=27,65,8  $"
      " NP=960      $"
      " NR=27,65,12 $"
      " HP=120      $"
      " VP=72       $");
  return area;
}

std::array<std::uint8_t, ConfigurationFileBytes> ConfigurationFileImage(
    const ConfigurationArea& area) {
  std::array<std::uint8_t, ConfigurationFileBytes> image{};
  std::copy(area.begin(), area.end(), image.begin());
  return image;
}

bool IsUsableConfigurationArea(const ConfigurationArea& area) {
  const std::uint8_t count = area[configuration_field::Count];
  return count >= 1 && count <= MaxConfigurations;
}

}  // namespace formats
