/*
 * Works out the horizontal and vertical print scales of a panel and turns a block's pixel size
 * into millimetres of print. ActivePrintScales picks a configuration record, reads its HP and VP
 * fields and combines them with the magnifications in the panel header; BlockSizeText then applies
 * the finished scales. A field that gives no number in its range falls back to a default instead
 * of stopping the calculation.
 */
#include "editor/tools/print_scales.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string_view>

namespace editor::tools {
namespace {

constexpr std::size_t NameChars = 12;
constexpr std::size_t HpField = 70;  // " HP=" and nine value characters, in a 98-byte record
constexpr std::size_t VpField = 84;
constexpr std::size_t FieldLabelChars = 4;
constexpr std::size_t FieldValueChars = 9;
constexpr std::uint32_t BuiltInHp = 120;
constexpr std::uint32_t BuiltInVp = 72;

// The first number of a text: 1 to 4 digits ended by a comma, a blank or the text's end.
std::optional<std::uint32_t> LeadingNumber(std::string_view text) {
  std::uint32_t value = 0;
  std::size_t digits = 0;
  for (char c : text) {
    if (c == ',' || c == ' ' || c == '$' || c == '\r' || c == '\n') break;
    // Four digits at most keep the value below 10000, so it cannot overflow: "120,5" gives 120,
    // while "12345" and "12A" give nothing.
    if (c < '0' || c > '9' || ++digits > 4) return std::nullopt;
    value = value * 10 + static_cast<std::uint32_t>(c - '0');
  }
  if (digits == 0) return std::nullopt;
  return value;
}

std::string_view RecordField(const formats::ConfigurationArea& area, int record, std::size_t at,
                             std::size_t length) {
  const std::size_t start =
      formats::configuration_field::Records +
      static_cast<std::size_t>(record - 1) * formats::ConfigurationRecordBytes;
  return {reinterpret_cast<const char*>(area.data()) + start + at, length};
}

// The 1-based record that the panel's configuration name picks.
int ChosenRecord(const formats::ConfigurationArea& area, const formats::PanelHeader& header) {
  // The clamp keeps a stored count above MaxConfigurations from leading the search past the last
  // record; a count of zero ends in record 1.
  const int count =
      std::min<int>(area[formats::configuration_field::Count], formats::MaxConfigurations);
  const std::string_view wanted(
      reinterpret_cast<const char*>(header.data()) + formats::header_field::Configuration,
      NameChars);
  for (int record = 1; record <= count; ++record) {
    if (RecordField(area, record, 0, NameChars) == wanted) return record;
  }
  const int current = area[formats::configuration_field::CurrentNumber];
  return current >= 1 && current < count ? current : 1;
}

std::uint32_t Magnification(const formats::PanelHeader& header, std::size_t at,
                            std::uint32_t largest) {
  const std::string_view text(reinterpret_cast<const char*>(header.data()) + at,
                              formats::header_field::MagnificationBytes);
  const std::optional<std::uint32_t> value = LeadingNumber(text);
  // A missing, zero or too large factor counts as 1: with a largest of 20, "20" is kept and "21"
  // becomes 1.
  return value && *value >= 1 && *value <= largest ? *value : 1;
}

}  // namespace

PrintScales ActivePrintScales(const formats::ConfigurationArea& area,
                              const formats::PanelHeader& header) {
  const int record = ChosenRecord(area, header);
  std::uint32_t hp = BuiltInHp;
  std::uint32_t vp = BuiltInVp;
  // HP is accepted from 51 to 399 and VP from 51 up, so 400 in both fields gives HP 120, the
  // built-in value, and VP 400.
  if (auto value =
          LeadingNumber(RecordField(area, record, HpField + FieldLabelChars, FieldValueChars));
      value && *value >= 51 && *value <= 399) {
    hp = *value;
  }
  if (auto value =
          LeadingNumber(RecordField(area, record, VpField + FieldLabelChars, FieldValueChars));
      value && *value > 50) {
    vp = *value;
  }
  PrintScales scales{PrintScale(hp, Magnification(header, formats::header_field::Mx, 20)),
                     PrintScale(vp, Magnification(header, formats::header_field::My, 40))};
  // The swap comes last, so Mx stays paired with HP and My with VP whichever side is printed.
  if (header[formats::header_field::PrintSide] == 'S')
    std::swap(scales.horizontal, scales.vertical);
  return scales;
}

std::string BlockSizeText(int width, int height, PrintScales scales) {
  // Millimetres of print: pixels x 1000 / (pixels per metre), the 16-bit quotient of a
  // 32-bit product. The width rounds up from half the divisor, the height only above half.
  auto millimetres = [](int pixels, std::uint16_t scale, bool round_at_half) -> std::uint16_t {
    const std::uint32_t product = static_cast<std::uint32_t>(pixels) * 1000;
    if (product == 0 || scale == 0) return 0;
    const std::uint32_t half = scale / 2u;
    const std::uint32_t remainder = product % scale;
    // 3 pixels at 2000 per metre make 1.5 mm: the remainder 1000 equals half the divisor, so a
    // width becomes 2 and a height 1.
    const bool up = round_at_half ? remainder >= half : remainder > half;
    return static_cast<std::uint16_t>(product / scale + (up ? 1 : 0));
  };
  std::array<char, 16> text{};
  // The modulo holds each number to four digits, so the text has 11 characters and fits the array
  // with its terminator.
  std::snprintf(text.data(), text.size(), "[%04u,%04u]",
                unsigned{millimetres(width, scales.horizontal, true)} % 10000,
                unsigned{millimetres(height, scales.vertical, false)} % 10000);
  return text.data();
}

}  // namespace editor::tools
