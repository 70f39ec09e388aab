/*
 * Keeps the printer configurations as fixed 98-byte records packed from slot 1 of the area, with
 * the count byte telling which slots are in use. Callers' 1-based numbers become byte offsets in
 * RecordStart. Adding writes behind the last record and deleting closes the gap, which lets
 * FindConfiguration and ChooseConfiguration search just the first slots.
 */
#include "formats/configuration_records.h"

#include <algorithm>

namespace formats {
namespace {

namespace field = configuration_field;

constexpr std::uint8_t UnusedSlot = '_';
constexpr std::string_view LaserPrefix = "HP-LASERJET";

// Record 1 starts at 30 and record 2 at 128. The number must be at least 1; 16 gives 1500, the
// area's end, and serves only as a copy or fill bound.
std::size_t RecordStart(int number) {
  return field::Records + static_cast<std::size_t>(number - 1) * ConfigurationRecordBytes;
}

}  // namespace

ConfigurationName NormalisedName(std::string_view typed) {
  ConfigurationName name;
  name.fill(' ');
  for (std::size_t i = 0; i < name.size() && i < typed.size(); ++i) {
    const char c = typed[i];
    name[i] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return name;
}

// Case counts here, so typed text has to pass through NormalisedName first.
bool IsLaserConfiguration(std::string_view name) { return name.starts_with(LaserPrefix); }

int ConfigurationCount(const ConfigurationArea& area) {
  // Even a count byte of 200 then leads no loop past the 15 slots.
  return std::min<int>(area[field::Count], MaxConfigurations);
}

std::span<std::uint8_t, ConfigurationRecordBytes> RecordOf(ConfigurationArea& area, int number) {
  return std::span(area).subspan(RecordStart(number)).first<ConfigurationRecordBytes>();
}

ConfigurationName RecordName(const ConfigurationArea& area, int number) {
  ConfigurationName name;
  std::copy_n(area.begin() + static_cast<std::ptrdiff_t>(RecordStart(number)), name.size(),
              name.begin());
  return name;
}

FieldTexts RecordFields(const ConfigurationArea& area, int number) {
  FieldTexts fields;
  auto at = area.begin() + static_cast<std::ptrdiff_t>(RecordStart(number) + FirstFieldOffset);
  for (auto& text : fields) {
    std::copy_n(at, FieldTextChars, text.begin());
    at += FieldTextChars;
  }
  return fields;
}

void SetRecordFields(ConfigurationArea& area, int number, const FieldTexts& fields) {
  auto at = area.begin() + static_cast<std::ptrdiff_t>(RecordStart(number) + FirstFieldOffset);
  for (const auto& text : fields) at = std::copy(text.begin(), text.end(), at);
}

void ParseRecordFields(const FieldTexts& fields, PrintParameters& parameters) {
  for (std::size_t i = 0; i < FieldCount; ++i) {
    // Skips the label and the closing "$": " DH=27,76    $" gives "27,76" and four spaces.
    const std::string_view value(fields[i].data() + FieldLabelChars, FieldValueChars);
    ParseField(static_cast<ConfigurationField>(i), value, parameters);
  }
}

std::optional<int> FindConfiguration(const ConfigurationArea& area, std::string_view name) {
  // std::equal below reads 12 characters of the name, so a shorter one must be turned away; of a
  // longer one only the first 12 count.
  if (name.size() < ConfigurationNameChars) return std::nullopt;
  const int count = ConfigurationCount(area);
  for (int number = 1; number <= count; ++number) {
    const ConfigurationName record = RecordName(area, number);
    if (std::equal(record.begin(), record.end(), name.begin())) return number;
  }
  return std::nullopt;
}

bool AddConfiguration(ConfigurationArea& area, const ConfigurationName& name,
                      const FieldTexts& fields) {
  const int count = ConfigurationCount(area);
  if (count >= MaxConfigurations) return false;
  area[field::Count] = static_cast<std::uint8_t>(count + 1);
  // The two bytes after the name are not written, and the current number stays as it was.
  std::copy(name.begin(), name.end(), RecordOf(area, count + 1).begin());
  SetRecordFields(area, count + 1, fields);
  return true;
}

void DeleteConfiguration(ConfigurationArea& area, int number) {
  const int count = ConfigurationCount(area);
  if (number < 1 || number > count) return;
  const auto end = area.begin() + static_cast<std::ptrdiff_t>(RecordStart(count + 1));
  // With 5 records, deleting 2 moves 3..5 onto 2..4, and slots 5..15 are then filled. The overlap
  // is allowed because std::copy runs forward and the target lies below the source; deleting the
  // last record copies nothing.
  std::copy(area.begin() + static_cast<std::ptrdiff_t>(RecordStart(number + 1)), end,
            area.begin() + static_cast<std::ptrdiff_t>(RecordStart(number)));
  const int new_count = count - 1;
  area[field::Count] = static_cast<std::uint8_t>(new_count);
  std::fill(area.begin() + static_cast<std::ptrdiff_t>(RecordStart(new_count + 1)),
            area.begin() + static_cast<std::ptrdiff_t>(RecordStart(MaxConfigurations + 1)),
            UnusedSlot);
  if (area[field::CurrentNumber] > new_count)
    area[field::CurrentNumber] = static_cast<std::uint8_t>(new_count);
}

int ChooseConfiguration(ConfigurationArea& area, std::string_view name) {
  if (const std::optional<int> found = FindConfiguration(area, name)) return *found;
  const int current = area[field::CurrentNumber];
  if (current >= 1 && current < ConfigurationCount(area)) return current;
  area[field::CurrentNumber] = 1;
  return 1;
}

}  // namespace formats
