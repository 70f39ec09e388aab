#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "formats/configuration_area.h"
#include "formats/print_parameters.h"

// The records of the printer configuration area: 98 bytes each, a 12-character name, two
// bytes of no meaning and six 14-character field texts " XX=" + 9 value characters + "$".
namespace formats {

constexpr std::size_t ConfigurationNameChars = 12;
constexpr std::size_t FieldTextChars = 14;
constexpr std::size_t FieldCount = 6;
constexpr std::size_t FirstFieldOffset = 14;
constexpr std::size_t FieldLabelChars = 4;  // " DH="

using ConfigurationName = std::array<char, ConfigurationNameChars>;
using FieldTexts = std::array<std::array<char, FieldTextChars>, FieldCount>;

// A typed name as the area keeps it: a..z made upper case, padded with spaces to 12 (longer
// text is cut at 12).
ConfigurationName NormalisedName(std::string_view typed);

// True when the name's first 11 characters are "HP-LASERJET".
bool IsLaserConfiguration(std::string_view name);

// The number of configurations, 0..15 (a count byte beyond 15 counts as 15).
int ConfigurationCount(const ConfigurationArea& area);

// Record 1..15.
std::span<std::uint8_t, ConfigurationRecordBytes> RecordOf(ConfigurationArea& area, int number);
ConfigurationName RecordName(const ConfigurationArea& area, int number);
FieldTexts RecordFields(const ConfigurationArea& area, int number);
void SetRecordFields(ConfigurationArea& area, int number, const FieldTexts& fields);

// Reads the six field texts of a record into `parameters` in record order, each by ParseField:
// a field that does not read keeps its parameters.
void ParseRecordFields(const FieldTexts& fields, PrintParameters& parameters);

// The 1-based number of the first record whose 12 name characters equal `name`.
std::optional<int> FindConfiguration(const ConfigurationArea& area, std::string_view name);

// Adds a record named `name` with `fields` after the last one; false when the area is full.
bool AddConfiguration(ConfigurationArea& area, const ConfigurationName& name,
                      const FieldTexts& fields);

// Removes record `number`: later records move down one slot, the freed slots become "_", and
// the current number is lowered to the count when it passed it.
void DeleteConfiguration(ConfigurationArea& area, int number);

// The record printing uses for a panel naming `name`: the record of that name; else the
// current record when the current number is below the count; else record 1, the current
// number then becoming 1.
int ChooseConfiguration(ConfigurationArea& area, std::string_view name);

}  // namespace formats
