/*
 * Moves the print settings between the panel header's fixed-width character fields and the
 * FORMATAR values, in both directions, and resets both for a fresh panel. The texts are copied as
 * they stand; MX and MY are also kept as numbers parsed from their two characters. The reset and
 * both copies end by applying the printer configuration, which reads the header, so the header
 * must be filled in by then.
 */
#include "editor/files/panel_header_exchange.h"

#include <algorithm>

#include "editor/editor.h"
#include "editor/files/printer_configuration.h"
#include "formats/print_parameters.h"

namespace editor::files {
namespace {

namespace field = formats::header_field;

// The array's length N decides how many bytes are copied, so a value must be as long as its header
// field, and offset + N must stay inside the header.
template <std::size_t N>
void FromHeader(const formats::PanelHeader& header, std::size_t offset, std::array<char, N>& out) {
  std::transform(header.begin() + static_cast<std::ptrdiff_t>(offset),
                 header.begin() + static_cast<std::ptrdiff_t>(offset + N), out.begin(),
                 [](std::uint8_t byte) { return static_cast<char>(byte); });
}

template <std::size_t N>
void IntoHeader(const std::array<char, N>& text, std::size_t offset, formats::PanelHeader& header) {
  std::transform(text.begin(), text.end(), header.begin() + static_cast<std::ptrdiff_t>(offset),
                 [](char c) { return static_cast<std::uint8_t>(c); });
}

void ParseMagnifications(FormattingFields& formatting) {
  const std::optional<std::uint8_t> mx = ParseMagnification(formatting.mx);
  // Text that is blank, not a number or out of range leaves the earlier number: MY "45" fails the
  // limit of 40, so my_value stays while the text still reads "45".
  if (mx && *mx >= 1 && *mx <= formats::LargestMx) formatting.mx_value = *mx;
  const std::optional<std::uint8_t> my = ParseMagnification(formatting.my);
  if (my && *my >= 1 && *my <= formats::LargestMy) formatting.my_value = *my;
}

}  // namespace

std::optional<std::uint8_t> ParseMagnification(std::span<const char, 2> text) {
  int value = 0;
  bool digits = false;
  for (const char c : text) {
    if (c == ' ') continue;
    if (c < '0' || c > '9') return std::nullopt;
    // "12" gives 1, then 1 * 10 + 2 = 12; "7 " and " 7" both give 7. Two digits reach 99 at most,
    // which fits the byte returned.
    value = value * 10 + (c - '0');
    digits = true;
  }
  if (!digits) return std::nullopt;
  return static_cast<std::uint8_t>(value);
}

void ResetPanelHeader(Editor& editor) {
  formats::ResetHeaderFields(editor.files.panel_header);
  editor.disk.formatting = FormattingFields{};
  ParseMagnifications(editor.disk.formatting);
  files::ApplyPrinterConfiguration(editor);
}

void HeaderToFormatting(Editor& editor) {
  formats::PanelHeader& header = editor.files.panel_header;
  FormattingFields& formatting = editor.disk.formatting;
  FromHeader(header, field::NextPanel, formatting.next_panel);
  FromHeader(header, field::Configuration, formatting.configuration);
  FromHeader(header, field::Mx, formatting.mx);
  FromHeader(header, field::My, formatting.my);
  ParseMagnifications(formatting);
  std::uint8_t& side = header[field::PrintSide];
  if (side != 'S' && side != 'N') side = 'N';
  formatting.print_side = static_cast<char>(side);
  files::ApplyPrinterConfiguration(editor);
}

void FormattingToHeader(Editor& editor) {
  formats::PanelHeader& header = editor.files.panel_header;
  const FormattingFields& formatting = editor.disk.formatting;
  IntoHeader(formatting.next_panel, field::NextPanel, header);
  IntoHeader(formatting.configuration, field::Configuration, header);
  IntoHeader(formatting.mx, field::Mx, header);
  IntoHeader(formatting.my, field::My, header);
  header[field::PrintSide] = static_cast<std::uint8_t>(formatting.print_side);
  files::ApplyPrinterConfiguration(editor);
}

}  // namespace editor::files
