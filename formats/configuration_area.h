#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The printer configuration area: the memory image that MIK.CNF holds.
namespace formats {

// The file the area is kept in, in the editor's home directory.
constexpr const char* ConfigurationFileName = "MIK.CNF";

constexpr std::size_t ConfigurationAreaBytes = 1500;
constexpr std::size_t ConfigurationFileBytes = 1536;  // the image and 36 zero bytes
constexpr std::size_t ConfigurationRecordBytes = 98;
constexpr int MaxConfigurations = 15;

// Where things lie in the image.
namespace configuration_field {
constexpr std::size_t CurrentNumber = 28;  // 1-based
constexpr std::size_t Count = 29;          // 1..15
constexpr std::size_t Records = 30;        // 15 slots; unused ones filled with "_"
}  // namespace configuration_field

using ConfigurationArea = std::array<std::uint8_t, ConfigurationAreaBytes>;

// The area the editor starts with: the one configuration "DUPLA", current number 1.
ConfigurationArea BuiltInConfigurationArea();

// MIK.CNF's bytes for `area`: the area, then zeros to the end of the file's last block.
std::array<std::uint8_t, ConfigurationFileBytes> ConfigurationFileImage(
    const ConfigurationArea& area);

// True when the image can be used: a count of 1 to 15 configurations. Everything else in it is
// text that the configuration commands parse and refuse by their own rules.
bool IsUsableConfigurationArea(const ConfigurationArea& area);

}  // namespace formats
